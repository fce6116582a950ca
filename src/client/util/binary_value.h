#pragma once

#include "client/host/core/singletons.h"

// The values of the tagged little-endian format that the scripts receive.

namespace parlour::Binary {

/// A value's tag. None and KNumber have no payload form.
enum class Kind : uint8_t { None, KBool, KByte, KInt16, KInt32, KInt64, KFloat, KString, KArray, KNumber };

class IValue : public Object {
  PARLOUR_CLASS(IValue, Object, "Binary.IValue");

  virtual Kind GetKind() const = 0;
  /// Of the payload, without the value's own tag and count.
  virtual int Size() const = 0;
};

template <class Content, Kind kind, InstantiationName name>
class Simple final : public IValue {
  PARLOUR_CLASS(Simple, IValue, name.text) {
    type.template Constructor<>().template Constructor<Content>().Names("value").Field("Value", &Simple::Value,
                                                                                       kScript);
  }

  explicit Simple(Content value = {}) : Value(std::move(value)) {}

  Kind GetKind() const override { return kind; }
  int Size() const override {
    if constexpr (kind == Kind::KString) {
      return static_cast<int>(Value.size());
    } else {
      return sizeof Value;
    }
  }

  Content Value;
};

using Bool = Simple<bool, Kind::KBool, "Binary.Bool">;
using Byte = Simple<uint8_t, Kind::KByte, "Binary.Byte">;
using Int16 = Simple<int16_t, Kind::KInt16, "Binary.Int16">;
using Int32 = Simple<int32_t, Kind::KInt32, "Binary.Int32">;
using Int64 = Simple<int64_t, Kind::KInt64, "Binary.Int64">;
using Float = Simple<float, Kind::KFloat, "Binary.Float">;
using String = Simple<std::string, Kind::KString, "Binary.String">;

/// Releasing a deep tree takes no stack, because objects are deleted one by one between frames.
class Array final : public IValue {
  PARLOUR_CLASS(Array, IValue, "Binary.Array");

  Kind GetKind() const override { return Kind::KArray; }
  /// Throws for an array that scripts have made to hold itself, or too large.
  int Size() const override;
  /// Throws for a value that holds this array: it would never be released.
  void AddValue(IValue& value);
  /// Throws likewise.
  void CheckCanHold(const IValue& value) const;

  std::vector<Ref<IValue>> Value;
};

class Parser {
  PARLOUR_STATIC_CLASS(Parser, "Binary.Parser");

  /// The value at the start of the bytes; none when they are fewer than 2. Throws for an unknown tag or a cut value.
  static Ref<IValue> Decode(ByteView bytes);
};

/// The typed readers, which give their neutral result for anything but a value of exactly their kind.
class Extension {
  PARLOUR_STATIC_CLASS(Extension, "Binary.Extension");
};

}  // namespace parlour::Binary

namespace parlour {

PARLOUR_ENUM(Binary::Kind, "Binary.Kind", {"None", None}, {"KBool", KBool}, {"KByte", KByte}, {"KInt16", KInt16},
             {"KInt32", KInt32}, {"KInt64", KInt64}, {"KFloat", KFloat}, {"KString", KString}, {"KArray", KArray},
             {"KNumber", KNumber});

}  // namespace parlour
