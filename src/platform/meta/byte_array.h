#pragma once

#include "platform/meta/convert.h"

namespace parlour {

/// The mutable bytes that scripts see. A Lua string given for one is copied into a new array.
class ByteArray : public Object {
  PARLOUR_CLASS(ByteArray, Object, "Standard.Bytes");

  explicit ByteArray(std::string bytes = {}) : bytes(std::move(bytes)) {}
  std::string ToString() const override { return bytes; }

  std::string bytes;
};

/// A parameter for bytes that are only read: a ByteArray or a Lua string. Valid during the call, until a script runs.
struct ByteView : std::string_view {
  ByteView(std::string_view bytes) : std::string_view(bytes) {}
  ByteView(const std::string& bytes) : std::string_view(bytes) {}
};

template <>
struct Convert<ByteView> {
  static constexpr ValueType kType{ValueKind::Bytes};
  static Value Box(ByteView bytes) { return parlour::Box(New<ByteArray>(std::string(bytes))); }
  static ByteView Unbox(Value& value) {
    if (const auto* lent = value.If<std::string_view>()) return *lent;
    const auto* text = value.If<std::string>();
    return text ? *text : Convert<ByteArray&>::Unbox(value).bytes;
  }
};

}  // namespace parlour
