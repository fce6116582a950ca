/*
 * Keeps one map of texts for the whole process. Read turns JSON values into text on the way in,
 * and Fill turns the text into a value that suits the field. The map has no lock, so changes must
 * be over before other threads read.
 */
#include "platform/device/build_settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::string, std::less<>> settings;

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  if (!value.is_array()) throw Error("expected a string, a number, a truth value or an array of them");
  std::string joined;
  // Each element brings a comma and the first is erased at the end: [1, true, "a"] gives
  // ",1,true,a" and then "1,true,a". An empty array gives an empty text.
  for (const Json& element : value) joined += "," + TextOf(element);
  return joined.erase(0, 1);
}

Value ValueOf(const std::string& text, const ValueType& type) {
  if (type.kind == ValueKind::Bool && (text == "true" || text == "false")) return Value(text == "true");
  // A text field skips the number, so that "007" does not become 7. For a Bool, "1" arrives as a
  // number.
  const auto number = type.kind == ValueKind::Text ? std::nullopt : ParseNumber<double>(text);
  return number ? Value(*number) : Value(text);
}

}  // namespace

void BuildSettings::Read(std::string_view json) {
  const Json object = ParseJson(json);
  if (!object.is_object()) throw Error("expected an object");
  // Settings before a failing one stay set.
  for (const auto& item : object.items()) AtPlace(item.key(), [&] { Set(item.key(), TextOf(item.value())); });
}

void BuildSettings::Set(std::string key, std::string value) { settings[std::move(key)] = std::move(value); }

void BuildSettings::Clear() { settings.clear(); }

std::optional<std::string> BuildSettings::Find(std::string_view key) {
  const auto found = settings.find(key);
  return found == settings.end() ? std::nullopt : std::optional(found->second);
}

// The fallback serves only an absent key; a setting that is present but empty stays empty.
std::string BuildSettings::Get(std::string_view key, std::string_view fallback) {
  return Find(key).value_or(std::string(fallback));
}

std::string BuildSettings::Require(std::string_view key) {
  std::string value = Get(key);
  if (value.empty()) throw Error("the build setting {} is empty", key);
  return value;
}

std::vector<std::string> BuildSettings::GetList(std::string_view key) {
  const std::string text = Get(key);
  if (text.empty()) return {};
  const auto pieces = Split(text, ',');
  return {pieces.begin(), pieces.end()};
}

void BuildSettings::Fill(const TypeInfo& type, Object* object) {
  for (const Field& field : type.Own().fields) {
    const auto text = Find(field.name);
    // Passes over fields that cannot be set and, without an object, those that are not static.
    if (!text || !field.set.invoke || (!object && !field.set.isStatic)) continue;
    // Guarded one by one, so that a bad setting does not keep the remaining fields from being
    // filled.
    Guarded([&] {
      AtPlace(fmt::format("the setting {}", field.name), [&] { field.Set(object, ValueOf(*text, field.Type())); });
    });
  }
}

}  // namespace parlour
