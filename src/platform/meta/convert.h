#pragma once

#include <limits>
#include <tuple>

#include "platform/meta/type_info.h"

// How C++ types appear to scripts and templates. An object parameter is declared by what it may be:
//   T&       must be a live object;
//   Ref<T>   may be nil, and a destroyed object is an error;
//   T*       may be nil, and a destroyed object counts as nil.
// Any other type may be nil as std::optional<T>. Trailing parameters that may be nil may be left out.

namespace parlour {

/// A text that may be nil.
using OptionalText = std::optional<std::string>;

/// A specialisation has `kType`, `Box` (to a Value) and `Unbox` (from a Value coerced to kType, which it may empty).
/// One of the common kinds may also have `Take`, which reads an argument from Arguments, and `Give`, which hands a
/// result to a ResultSink, without making a Value.
template <class T>
struct Convert;

template <class T>
concept ObjectType = std::derived_from<T, Object>;

namespace detail {

template <class T>
struct Normalize {
  using Bare = std::remove_cvref_t<T>;
  using type = std::conditional_t<ObjectType<Bare> || std::same_as<Bare, TypeInfo>, Bare&, Bare>;
};
template <class T>
requires std::is_pointer_v<std::decay_t<T>>
struct Normalize<T> {
  using type = std::remove_const_t<std::remove_pointer_t<std::decay_t<T>>>*;
};

}  // namespace detail

/// The conversion of a type however it is qualified.
template <class T>
using ConvertOf = Convert<typename detail::Normalize<T>::type>;

template <class... Ts>
inline constexpr std::array<const ValueType*, sizeof...(Ts)> kValueTypes{&ConvertOf<Ts>::kType...};

template <class T>
Value Box(T&& content) {
  return ConvertOf<T>::Box(std::forward<T>(content));
}

/// Throws when the value is not a T. A view (std::string_view, ByteView) would outlive what it looks at.
template <class T>
decltype(auto) Unbox(Value value) {
  static_assert(!std::derived_from<std::remove_cvref_t<T>, std::string_view>);
  Coerce(value, ConvertOf<T>::kType);
  return ConvertOf<T>::Unbox(value);
}

template <>
struct Convert<Value> {
  static constexpr ValueType kType{ValueKind::Any, Presence::Optional};
  static Value Box(Value value) { return value; }
  static Value Unbox(Value& value) { return std::move(value); }
};

template <>
struct Convert<bool> {
  static constexpr ValueType kType{ValueKind::Bool};
  static Value Box(bool flag) { return Value(flag); }
  static bool Unbox(Value& value) { return value.As<bool>(); }
  static bool Take(Arguments& arguments, size_t index) { return arguments.Flag(index); }
  static void Give(bool flag, ResultSink& results) { results.AddFlag(flag); }
};

template <std::integral T>
struct Convert<T> {
  static constexpr ValueType kType{
      .kind = ValueKind::Integer, .min = std::numeric_limits<T>::min(), .max = std::numeric_limits<T>::max()};
  static Value Box(T number) {
    if constexpr (kType.max > INT64_MAX) {
      if (number > INT64_MAX) return Value(uint64_t{number});
    }
    return Value(static_cast<int64_t>(number));
  }
  static T Unbox(Value& value) {
    const auto* number = value.If<int64_t>();
    return number ? static_cast<T>(*number) : static_cast<T>(value.As<uint64_t>());
  }
  static T Take(Arguments& arguments, size_t index) { return static_cast<T>(arguments.Integer(index)); }
  static void Give(T number, ResultSink& results) requires(kType.max <= INT64_MAX) { results.AddInteger(number); }
};

template <std::floating_point T>
struct Convert<T> {
  static constexpr ValueType kType{ValueKind::Number};
  static Value Box(T number) { return Value(double{number}); }
  static T Unbox(Value& value) { return static_cast<T>(value.As<double>()); }
  static T Take(Arguments& arguments, size_t index) { return static_cast<T>(arguments.Number(index)); }
  static void Give(T number, ResultSink& results) { results.AddNumber(number); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
  using Integer = Convert<std::underlying_type_t<T>>;
  static constexpr ValueType kType{
      .kind = ValueKind::Integer, .type = &TypeOf<T>(), .min = Integer::kType.min, .max = Integer::kType.max};
  static Value Box(T member) { return Value(static_cast<int64_t>(member)); }
  static T Unbox(Value& value) { return static_cast<T>(Integer::Unbox(value)); }
  static T Take(Arguments& arguments, size_t index) { return static_cast<T>(arguments.Integer(index)); }
  static void Give(T member, ResultSink& results) { results.AddInteger(static_cast<int64_t>(member)); }
};

template <>
struct Convert<std::string> {
  static constexpr ValueType kType{ValueKind::Text};
  static Value Box(std::string text) { return Value(std::move(text)); }
  static std::string Unbox(Value& value) { return std::move(value.As<std::string>()); }
};

template <>
struct Convert<std::string_view> {
  static constexpr ValueType kType{ValueKind::Text};
  static Value Box(std::string_view text) { return Value(std::string(text)); }
  static std::string_view Unbox(Value& value) { return value.As<std::string>(); }
  static std::string_view Take(Arguments& arguments, size_t index) { return arguments.Text(index); }
};

template <>
struct Convert<char*> {
  static constexpr ValueType kType{ValueKind::Text};
  static Value Box(const char* text) { return Value(std::string(text)); }
};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr ValueType kType = Convert<T>::kType.With(Presence::Optional);
  static Value Box(const std::optional<T>& content) { return content ? Convert<T>::Box(*content) : Value(); }
  static std::optional<T> Unbox(Value& value) {
    if (value.IsNone()) return std::nullopt;
    return Convert<T>::Unbox(value);
  }
};

template <ObjectType T>
struct Convert<T*> {
  static constexpr ValueType kType{ValueKind::Object, Presence::Lenient, &TypeOf<T>()};
  static Value Box(const T* object) {
    return object && !object->IsDestroyed() ? Value(Ref<Object>::FromAnchor(&object->GetAnchor())) : Value();
  }
  static T* Unbox(Value& value) { return static_cast<T*>(value.AsObject()); }
  static T* Take(Arguments& arguments, size_t index) { return static_cast<T*>(arguments.ObjectAt(index)); }
};

template <ObjectType T>
struct Convert<T&> {
  static constexpr ValueType kType = Convert<T*>::kType.With(Presence::Required);
  static Value Box(const T& object) { return Convert<T*>::Box(&object); }
  static T& Unbox(Value& value) { return static_cast<T&>(*value.As<Ref<Object>>()); }
  static T& Take(Arguments& arguments, size_t index) { return *Convert<T*>::Take(arguments, index); }
};

template <class T>
struct Convert<Ref<T>> {
  static constexpr ValueType kType = Convert<T*>::kType.With(Presence::Optional);
  static Value Box(Ref<T> object) { return object ? Value(Ref<Object>(std::move(object))) : Value(); }
  static Ref<T> Unbox(Value& value) { return Convert<T*>::Unbox(value); }
  static Ref<T> Take(Arguments& arguments, size_t index) { return Convert<T*>::Take(arguments, index); }
};

/// Scripts pass a class as its table or by its full name.
template <>
struct Convert<TypeInfo*> {
  static constexpr ValueType kType{ValueKind::Type, Presence::Lenient};
  static Value Box(const TypeInfo* type) { return type ? Value(type) : Value(); }
  static const TypeInfo* Unbox(Value& value) { return value.IsNone() ? nullptr : value.As<const TypeInfo*>(); }
};

template <>
struct Convert<TypeInfo&> {
  static constexpr ValueType kType{ValueKind::Type};
  static Value Box(const TypeInfo& type) { return Value(&type); }
  static const TypeInfo& Unbox(Value& value) { return *value.As<const TypeInfo*>(); }
};

}  // namespace parlour
