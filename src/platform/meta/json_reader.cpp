/*
 * Turns JSON text into a document and the document into Values and described objects. ParseJson
 * limits the nesting before it parses; JsonReader::Read then picks a reader by the wanted kind and
 * calls itself for elements, map values and fields. ReadFields and ReadObject call each other
 * through it for records within records. AtPlace wraps these steps, so an error collects its path
 * from the outside in, as in: field "a": element 2: expected number, got string.
 */
#include "platform/meta/json_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "platform/meta/event.h"

namespace parlour {
namespace {

// Read recurses once or more per level of nesting, so this bounds the stack it uses. Depth 256
// passes and 257 throws.
constexpr int kMaxJsonDepth = 256;

// Counts brackets without parsing: "[[1],{}]" gives 2. Brackets inside a string do not count. Text
// that is not JSON gets some number too, and is left for the parser to reject.
int DepthOf(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the character after a backslash, so that an escaped quote does not end the string.
      i += c == '\\';
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

void Expect(bool holds, std::string_view what, const Json& json) {
  if (!holds) throw Error("expected {}, got {}", what, json.type_name());
}

float ReadFloat(const Json& json) {
  Expect(json.is_number(), "number", json);
  return json.get<float>();
}

// Colours given as text and rotations given as three numbers are handled first; what remains is
// read part by part, by position from an array or by name from an object.
Value ReadCompound(const Json& json, const TypeInfo& type) {
  if (&type == &TypeOf<Color>() && json.is_string()) {
    const auto color = ParseHtmlColor(json.get_ref<const std::string&>());
    if (!color) throw Error("{} is not a colour", json.dump());
    return Box(*color);
  }
  if (&type == &TypeOf<Quaternion>() && json.is_array() && json.size() == 3) {
    return Box(FromEulerAngles({ReadFloat(json[0]), ReadFloat(json[1]), ReadFloat(json[2])}));
  }

  Expect(json.is_structured(), type.Name(), json);
  Compound compound{&type, {}};
  size_t used = 0;
  for (size_t i = 0; const CompoundPart& part : type.Parts()) {
    const bool given = json.is_array() ? i < json.size() : json.contains(part.name);
    if (!given && !part.fallback) throw Error("{} lacks {}", type.Name(), part.name);
    // A part left out takes its fallback; one without a fallback has already thrown above.
    compound.parts[i] = !given ? *part.fallback : ReadFloat(json.is_array() ? json[i] : json[part.name]);
    used += given;
    ++i;
  }
  // Catches extra elements and unknown names alike: three elements for a type of two parts give
  // used 2 against size 3.
  if (used != json.size()) throw Error("{} has more parts than {}", json.dump(), type.Name());
  return Value(compound);
}

// JSON keys are always text. For integer keys "12" becomes 12; text that does not parse as a
// number stays a text key.
Value MapKeyOf(const std::string& key, const ValueType& type) {
  const auto number = type.kind == ValueKind::Integer ? ParseNumber<int64_t>(key) : std::nullopt;
  return number ? Value(*number) : Value(key);
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (DepthOf(text) > kMaxJsonDepth) throw Error("JSON is nested more than {} deep", kMaxJsonDepth);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1, so this is all that precedes the offending byte. Without a
    // newline in it, rfind gives npos and the subtraction wraps to size + 1, which is still a
    // column counted from 1.
    const std::string_view before = text.substr(0, error.byte - 1);
    throw Error("not valid JSON at line {}, column {}", std::ranges::count(before, '\n') + 1,
                before.size() - before.rfind('\n'));
  } catch (const Json::exception&) {
    throw Error("not valid JSON: a number is too large");
  }
}

// Whatever derives from std::exception leaves as an Error, so callers further out cannot tell the
// original type.
void AtPlace(std::string_view place, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw Error("{}: {}", place, error.what());
  }
}

const Json* FindKey(const Json& object, std::string_view key) {
  Expect(object.is_object(), "an object", object);
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The span views the array inside `object`, so it must not outlive that document or a change to
// it.
std::span<const Json> ElementsAt(const Json& object, std::string_view key) {
  const Json* array = FindKey(object, key);
  if (!array) return {};
  if (!array->is_array()) throw Error("\"{}\" must be an array", key);
  return array->get_ref<const Json::array_t&>();
}

void JsonReader::ReadFields(Object& object, const Json& json, std::string_view ignoredKey) const {
  Expect(json.is_object(), "an object", json);
  const auto& fields = object.Type().SavedFields();
  // All keys are checked before the first field is set, so an unknown key leaves the object
  // untouched.
  for (const auto& [key, ignored] : json.items()) {
    if (key != ignoredKey && std::ranges::find(fields, key, &Field::name) == fields.end()) {
      throw Error("{} has no saved field \"{}\"", object.Type().Name(), key);
    }
  }
  for (const Field* field : fields) {
    const auto found = json.find(field->name);
    // An absent key leaves the field as it was, but a null one is still Set, with an empty Value.
    if (found == json.end() || field->name == ignoredKey) continue;
    AtPlace(fmt::format("field \"{}\"", field->name), [&] { field->Set(&object, Read(*found, field->Type())); });
  }
  // Runs last, once all the fields named are in place.
  if (const auto* call = Cast<WiredCall>(&object)) call->Check();
}

Value JsonReader::Read(const Json& json, const ValueType& type) const {
  if (json.is_null()) return {};
  switch (type.kind) {
    case ValueKind::Compound: return ReadCompound(json, *type.type);
    case ValueKind::Object: return ReadObject(json, *type.type);
    case ValueKind::List: {
      Expect(json.is_array(), "an array", json);
      std::vector<Value> elements;
      for (const Json& element : json) {
        // The element is added only after it is read, so the size in the message is its index from
        // 0.
        AtPlace(fmt::format("element {}", elements.size()), [&] { elements.push_back(Read(element, *type.element)); });
      }
      return Box(std::move(elements));
    }
    case ValueKind::Map: {
      Expect(json.is_object(), "an object", json);
      std::vector<Entry> entries;
      for (const auto& item : json.items()) {
        AtPlace(fmt::format("key \"{}\"", item.key()),
                [&] { entries.emplace_back(MapKeyOf(item.key(), *type.key), Read(item.value(), *type.element)); });
      }
      return Box(Ref<Table>(New<PlainTable>(std::move(entries))));
    }
    case ValueKind::Any: return ReadAny(json);
    // Only arrays and objects are refused here; the primitive is boxed by its own JSON type, not
    // by the wanted kind.
    default: Expect(json.is_primitive(), type.Name(), json); return ReadAny(json);
  }
}

Value JsonReader::ReadAny(const Json& json) const {
  if (json.is_boolean()) return Box(json.get<bool>());
  // Must precede the integer test, which also holds for unsigned numbers. So 5 is boxed as
  // uint64_t, -5 as int64_t and 5.0 as double.
  if (json.is_number_unsigned()) return Box(json.get<uint64_t>());
  if (json.is_number_integer()) return Box(json.get<int64_t>());
  if (json.is_number()) return Box(json.get<double>());
  if (json.is_string()) return Box(json.get<std::string>());
  if (json.is_array()) return Read(json, ConvertOf<std::vector<Value>>::kType);
  return ReadObject(json, TypeOf<EngineObject>());
}

Value JsonReader::ReadObject(const Json& json, const TypeInfo& type) const {
  if (type.IsA(TypeOf<EngineObject>())) {
    if (!_resolver) throw Error("a reference cannot stand here");
    return Box(_resolver(json, type));
  }
  const NestingGuard nesting;
  const Ref<Object> record = type.Create();
  const auto& fields = type.SavedFields();
  // The shorthand serves only JSON that is not an object. Without such a field, ReadFields rejects
  // that JSON.
  const auto shorthand = std::ranges::find_if(fields, [](const Field* field) { return field->access & kShorthand; });
  if (!json.is_object() && shorthand != fields.end()) {
    (*shorthand)->Set(record.Get(), Read(json, (*shorthand)->Type()));
  } else {
    ReadFields(*record, json);
  }
  return Value(record);
}

}  // namespace parlour
