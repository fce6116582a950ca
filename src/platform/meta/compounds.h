#pragma once

#include "base/color.h"
#include "base/maths.h"
#include "platform/meta/convert.h"

namespace parlour {

PARLOUR_DESCRIPTION(Vector2, "Engine.Vector2");
PARLOUR_DESCRIPTION(Vector3, "Engine.Vector3");
PARLOUR_DESCRIPTION(Vector4, "Engine.Vector4");
PARLOUR_DESCRIPTION(Quaternion, "Engine.Quaternion");
PARLOUR_DESCRIPTION(Color, "Engine.Color");
PARLOUR_DESCRIPTION(Rect, "Engine.Rect");

/// The types that are nothing but up to four floats, laid out in the order of their parts.
template <class T>
concept CompoundType = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <CompoundType T>
struct Convert<T> {
  static constexpr ValueType kType{ValueKind::Compound, Presence::Required, &TypeOf<T>()};
  static Value Box(const T& content) {
    Compound compound{kType.type, {}};
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::memcpy(compound.parts.data(), &content, sizeof(T));
    } else {
      // The vectors and the quaternion have constructors of their own, so they go part by part.
      for (glm::length_t part = 0; part < T::length(); ++part) compound.parts[part] = content[part];
    }
    return Value(compound);
  }
  static T Unbox(Value& value) { return From(value.As<Compound>()); }
  static T From(const Compound& compound) {
    T content;
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::memcpy(static_cast<void*>(&content), compound.parts.data(), sizeof(T));
    } else {
      for (glm::length_t part = 0; part < T::length(); ++part) content[part] = compound.parts[part];
    }
    return content;
  }
};

}  // namespace parlour
