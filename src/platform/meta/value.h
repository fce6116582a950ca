#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "platform/meta/object.h"

namespace parlour {

/// A vector, a colour or the like: up to four floats, passed by value.
struct Compound {
  const TypeInfo* type;
  std::array<float, 4> parts;

  bool operator==(const Compound&) const = default;
};

/// Anything that crosses between C++ and a script or a template. Box and Unbox (convert.h) go to and from C++ types.
class Value {
 public:
  /// An integer is an int64_t whenever that can hold it. A view is only ever a script's string, lent to a ByteView
  /// parameter for the length of the call.
  using Storage = std::variant<std::monostate, bool, int64_t, uint64_t, double, Compound, const TypeInfo*,
                               std::string_view, std::string, Ref<Object>>;

  Value() = default;
  template <class T>
  requires(!std::same_as<T, Value> &&
           std::constructible_from<Storage, std::in_place_type_t<T>, T>) explicit Value(T content)
      : _storage(std::in_place_type<T>, std::move(content)) {}

  bool IsNone() const { return _storage.index() == 0; }
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_storage);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&_storage);
  }
  /// Throws when it holds something else.
  template <class T>
  T& As() {
    return std::get<T>(_storage);
  }
  /// The live object held, or null.
  Object* AsObject() const {
    const auto* object = If<Ref<Object>>();
    return object ? object->Get() : nullptr;
  }
  const Storage& Content() const { return _storage; }

  /// What kind of thing this is, for error texts.
  std::string KindName() const;
  /// The empty text for none.
  std::string ToString() const;
  /// Numbers compare by value, objects by identity.
  bool operator==(const Value& other) const;

 private:
  Storage _storage;
};

enum class ValueKind : uint8_t { Any, Bool, Integer, Number, Text, Bytes, Compound, Type, Object, List, Map };

enum class Presence : uint8_t {
  Required,
  /// None is accepted.
  Optional,
  /// None is accepted, and a destroyed object or an unknown class name counts as none.
  Lenient,
};

struct Signature;

/// What a field, a parameter or a result holds.
struct ValueType {
  ValueKind kind;
  Presence presence = Presence::Required;
  /// The class of an object or a compound; the enumeration of an integer.
  const TypeInfo* type = nullptr;
  const ValueType* element = nullptr;
  const ValueType* key = nullptr;
  /// How a callback is called.
  const Signature* signature = nullptr;
  int64_t min = 0;
  uint64_t max = 0;

  constexpr ValueType With(Presence newPresence) const {
    ValueType copy = *this;
    copy.presence = newPresence;
    return copy;
  }
  std::string Name() const;
};

struct Signature {
  std::span<const ValueType* const> parameters;
  std::span<const ValueType* const> results;
};

inline constexpr int kNoFit = -1;

/// How far the value is from the type: 0 when it is of that type, more the more it must change, or kNoFit.
int FitOf(const Value& value, const ValueType& type);

/// Brings the value into the one form that Convert expects for the type. Throws when it does not fit.
void Coerce(Value& value, const ValueType& type);

}  // namespace parlour
