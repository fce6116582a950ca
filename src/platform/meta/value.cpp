/*
 * Measures how well a value fits a described type and converts it to the form that type expects.
 * FitOf settles none first and hands other values to FitOfPresent, which has a measure for each
 * kind. Coerce asks FitOf before it converts, so the To functions rely on what the fit has already
 * established and do not check it again. The fit of a list or map does not look at its elements,
 * so a bad element shows up only during Coerce.
 */
#include "platform/meta/value.h"

#include <cmath>
#include <optional>

#include "base/error.h"
#include "platform/meta/describe.h"
#include "platform/meta/type_catalog.h"

namespace parlour {
namespace {

// Scores are added up over a call's arguments, and the lowest is the closest match. Zero means
// that the value has the type already. The number 5 scores 0 for an integer, 1 for a number, 16
// for a string and 64 for any, so a more specific overload wins.
constexpr int kNear = 1;
constexpr int kFar = 8;
constexpr int kFarthest = 64;

/// Holds every 64-bit integer and every double exactly.
std::optional<long double> NumberOf(const Value& value) {
  if (const auto* number = value.If<double>()) return *number;
  if (const auto* number = value.If<int64_t>()) return *number;
  if (const auto* number = value.If<uint64_t>()) return *number;
  return std::nullopt;
}

// A reference to a destroyed object is not none, although AsObject gives null for both.
bool WasDestroyed(const Value& value) {
  const auto* object = value.If<Ref<Object>>();
  return object && object->WasDestroyed();
}

// Goes from the most specific reason to the most general. A number refused by an integer type can
// only have failed the range test, so the message gives the limits.
[[noreturn]] void ThrowMismatch(const Value& value, const ValueType& type) {
  if (WasDestroyed(value)) throw Error("the object has been destroyed");
  const bool isNumber = NumberOf(value) && type.kind == ValueKind::Integer;
  if (isNumber) throw Error("{} is outside {} to {}", value.ToString(), type.min, type.max);
  const auto* name = value.If<std::string>();
  if (name && type.kind == ValueKind::Type) throw Error("there is no class \"{}\"", *name);
  if (name && type.kind == ValueKind::Integer && type.type) throw Error("{} has no \"{}\"", type.Name(), *name);
  throw Error("expected {}, got {}", type.Name(), value.KindName());
}

int FitOfInteger(const Value& value, const ValueType& type) {
  if (const auto* name = value.If<std::string>()) return type.type && type.type->FindConstant(*name) ? kFar : kNoFit;
  const auto number = NumberOf(value);
  // The limits are open and one wider because ToInteger cuts off the fraction. For 0 to 255, 255.9
  // fits and becomes 255, -0.5 becomes 0, and 256 is refused. The negated test also refuses NaN.
  if (!number || !(*number > type.min - 1.0L && *number < type.max + 1.0L)) return kNoFit;
  return *number == std::trunc(*number) ? 0 : kFar;
}

/// The number that a value of a numeric type holds.
long double NumberIn(const Value& value, const ValueType& type) {
  const auto number = NumberOf(value);
  if (!number) ThrowMismatch(value, type);
  return *number;
}

Value ToInteger(const Value& value, const ValueType& type) {
  // The constant is there, since FitOfInteger accepts a name only after finding it.
  if (const auto* name = value.If<std::string>()) return Value(*type.type->FindConstant(*name));
  const long double number = NumberIn(value, type);
  // Keeps the rule that an integer is an int64_t whenever that can hold it, whichever numeric form
  // came in. Only 2^63 and above stay unsigned.
  return number < 0x1p63L ? Value(static_cast<int64_t>(number)) : Value(static_cast<uint64_t>(number));
}

/// The part of that name, when the value is a table or a compound that has it.
std::optional<float> PartOf(const Value& value, std::string_view name) {
  // Parts are looked up by name in the value's own type, so one compound can turn into another
  // that names its parts alike.
  if (const auto* compound = value.If<Compound>()) {
    const auto parts = compound->type->Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].name == name) return compound->parts[i];
    }
  } else if (auto* table = Cast<Table>(value.AsObject())) {
    // An entry that is not a number counts as left out.
    if (const auto number = NumberOf(table->Get(name))) return static_cast<float>(*number);
  }
  return std::nullopt;
}

// Each part found lowers the score and each one filled in raises it: three found and one filled in
// give 8 - 3 + 1 = 6. With at most four parts a conversion scores 4 or more, so 0 is left to mean
// the very same type, which Coerce depends on.
int FitOfCompound(const Value& value, const TypeInfo& type) {
  if (const auto* compound = value.If<Compound>(); compound && compound->type == &type) return 0;
  int fit = kFar;
  for (const CompoundPart& part : type.Parts()) {
    const bool present = PartOf(value, part.name).has_value();
    if (!present && !part.fallback) return kNoFit;
    fit += present ? -1 : 1;
  }
  return fit;
}

Value ToCompound(const Value& value, const TypeInfo& type) {
  // Slots beyond the type's parts must be zero, because comparing compounds compares all four
  // floats.
  Compound compound{&type, {}};
  for (size_t i = 0; const CompoundPart& part : type.Parts()) {
    compound.parts[i++] = PartOf(value, part.name).value_or(part.fallback.value_or(0));
  }
  return Value(compound);
}

int FitOfObject(const Value& value, const TypeInfo& type) {
  if (value.If<std::string>()) return &type == &TypeOf<ByteArray>() ? kNear : kNoFit;
  const Object* object = value.AsObject();
  int distance = 0;
  // The score is the number of steps up to the wanted class: 0 for the object's own class, 1 for
  // its direct base. An overload for the nearer class therefore wins. A destroyed object has no
  // class to start from and does not fit.
  for (const TypeInfo* base = object ? &object->Type() : nullptr; base; base = base->Base(), ++distance) {
    if (base == &type) return distance;
  }
  return kNoFit;
}

template <class Live>
int FitOfCollection(const Value& value) {
  if (Cast<Live>(value.AsObject())) return 0;
  return Cast<Table>(value.AsObject()) ? kFar + kFar : kNoFit;
}

int FitOfPresent(const Value& value, const ValueType& type) {
  switch (type.kind) {
    case ValueKind::Any: return kFarthest;
    case ValueKind::Bool: return value.If<bool>() ? 0 : kNoFit;
    case ValueKind::Integer: return FitOfInteger(value, type);
    // Even a double scores 1 here, so a whole number prefers an integer overload. 3.0 scores 0
    // there, while 3.5 scores 8 and goes to the number overload.
    case ValueKind::Number: return NumberOf(value) ? kNear : kNoFit;
    case ValueKind::Text: return value.If<std::string>() ? 0 : NumberOf(value) ? kFar + kFar : kNoFit;
    case ValueKind::Bytes: return Cast<ByteArray>(value.AsObject()) ? 0 : value.If<std::string>() ? kNear : kNoFit;
    case ValueKind::Compound: return FitOfCompound(value, *type.type);
    case ValueKind::Type:
      if (const auto* name = value.If<std::string>()) return TypeCatalog::Find(*name) ? kNear : kNoFit;
      return value.If<const TypeInfo*>() ? 0 : kNoFit;
    case ValueKind::Object: return FitOfObject(value, *type.type);
    case ValueKind::List: return FitOfCollection<List>(value);
    case ValueKind::Map: return FitOfCollection<Map>(value);
  }
  return kNoFit;
}

// Only a lenient type takes more than a real none. Strings are looked up as class names only where
// the type is a class; elsewhere they are ordinary text.
bool CountsAsNone(const Value& value, const ValueType& type) {
  if (type.presence != Presence::Lenient) return value.IsNone();
  const auto* name = type.kind == ValueKind::Type ? value.If<std::string>() : nullptr;
  return value.IsNone() || WasDestroyed(value) || (name && !TypeCatalog::Find(*name));
}

void CoerceElement(Value& element, const ValueType& type, const Value& key) {
  try {
    Coerce(element, type);
  } catch (const Error& error) {
    // Each level of nesting adds its own prefix, so the message leads to the bad value: "element
    // 2: element 1: expected number, got string".
    throw Error("element {}: {}", key.ToString(), error.what());
  }
}

Value ToList(Object& source, const ValueType& type) {
  auto* table = Cast<Table>(&source);
  // The cast holds because FitOfCollection lets through only a table or a List. Coercion works on
  // this separate vector, so the source keeps its elements as they were.
  std::vector<Value> elements = table ? table->Elements() : static_cast<List&>(source).Elements();
  // Positions in error messages count from 1 for a script's table and from 0 for a List.
  for (int64_t index = table ? 1 : 0; Value & element : elements) CoerceElement(element, *type.element, Value(index++));
  return Value(Ref<Object>(New<PlainTable>(std::move(elements))));
}

Value ToMap(Object& source, const ValueType& type) {
  auto* table = Cast<Table>(&source);
  std::vector<Entry> entries = table ? table->Entries() : static_cast<Map&>(source).Entries();
  for (auto& [key, element] : entries) {
    // The key goes first, so an error about its element shows the key in its coerced form, while
    // an error about the key itself shows it as given.
    CoerceElement(key, *type.key, key);
    CoerceElement(element, *type.element, key);
  }
  return Value(Ref<Object>(New<PlainTable>(std::move(entries))));
}

}  // namespace

std::string Value::KindName() const {
  if (IsNone()) return "nil";
  if (If<bool>()) return "boolean";
  if (NumberOf(*this)) return "number";
  if (If<std::string>()) return "string";
  if (If<const TypeInfo*>()) return "class";
  if (const auto* compound = If<Compound>()) return std::string(compound->type->Name());
  // Tables and functions are named in the script's words before the class name is tried. A
  // destroyed object fails these casts and reaches the last line.
  if (Cast<Table>(AsObject())) return "table";
  if (Cast<Function>(AsObject())) return "function";
  return AsObject() ? std::string(AsObject()->Type().Name()) : "a destroyed object";
}

std::string Value::ToString() const {
  if (const auto* text = If<std::string>()) return *text;
  if (const auto* flag = If<bool>()) return *flag ? "true" : "false";
  if (const auto* number = If<int64_t>()) return fmt::format("{}", *number);
  if (const auto* number = If<uint64_t>()) return fmt::format("{}", *number);
  // Whole doubles print without a fraction, 3.0 as "3". Coerce uses this text when a string
  // parameter is given a number.
  if (const auto* number = If<double>()) return fmt::format("{:.14g}", *number);
  if (const auto* type = If<const TypeInfo*>()) return std::string((*type)->Name());
  if (const auto* compound = If<Compound>()) {
    std::string text;
    // Runs over the type's parts and not the four slots, so a compound of three parts prints as
    // "(1, 2.5, 0)".
    for (size_t i = 0; i < compound->type->Parts().size(); ++i) {
      text += fmt::format("{}{}", i == 0 ? "(" : ", ", compound->parts[i]);
    }
    return text + ")";
  }
  return AsObject() ? AsObject()->ToString() : "";
}

bool Value::operator==(const Value& other) const {
  // Numbers are compared across their storage forms, so the integer 1 equals the double 1.0, which
  // comparing the variants would deny.
  const auto number = NumberOf(*this);
  return number ? number == NumberOf(other) : _storage == other._storage;
}

std::string ValueType::Name() const {
  switch (kind) {
    case ValueKind::Any: return "any";
    case ValueKind::Bool: return "boolean";
    case ValueKind::Integer: return type ? std::string(type->Name()) : "integer";
    case ValueKind::Number: return "number";
    case ValueKind::Text: return "string";
    case ValueKind::Bytes: return "bytes";
    case ValueKind::Type: return "class";
    case ValueKind::List: return "list of " + element->Name();
    case ValueKind::Map: return fmt::format("map of {} to {}", key->Name(), element->Name());
    case ValueKind::Compound:
    case ValueKind::Object: break;
  }
  if (type == &TypeOf<Function>()) return "function";
  return type == &TypeOf<Table>() ? "table" : std::string(type->Name());
}

int FitOf(const Value& value, const ValueType& type) {
  if (!CountsAsNone(value, type)) return FitOfPresent(value, type);
  // None scores 1 for any kind that allows it. A required "any" still refuses none.
  return type.presence == Presence::Required ? kNoFit : kNear;
}

// When the value does not fit, this throws before assigning, so the value stays as it was. That
// holds for a bad list or map element too, since the new table is assigned only once it is
// complete.
void Coerce(Value& value, const ValueType& type) {
  const int fit = FitOf(value, type);
  if (fit == kNoFit) ThrowMismatch(value, type);
  if (CountsAsNone(value, type)) {
    // Turns a destroyed object or an unknown class name into a plain none, so that the callee has
    // one case to handle.
    value = Value();
    return;
  }
  auto* text = value.If<std::string>();
  switch (type.kind) {
    case ValueKind::Integer: value = ToInteger(value, type); break;
    case ValueKind::Number: value = Value(static_cast<double>(NumberIn(value, type))); break;
    case ValueKind::List: value = ToList(*value.AsObject(), type); break;
    case ValueKind::Map: value = ToMap(*value.AsObject(), type); break;
    case ValueKind::Text:
      if (!text) value = Value(value.ToString());
      break;
    case ValueKind::Compound:
      if (fit != 0) value = ToCompound(value, *type.type);
      break;
    case ValueKind::Type:
      if (text) value = Value(TypeCatalog::Find(*text));
      break;
    case ValueKind::Object:
      if (text) value = Box(New<ByteArray>(std::move(*text)));
      break;
    // These are left as they came. Bytes may therefore be a string or a ByteArray, whereas an
    // object parameter of class ByteArray gets a new one made from the string.
    case ValueKind::Any:
    case ValueKind::Bool:
    case ValueKind::Bytes: break;
  }
}

}  // namespace parlour
