#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlour {

class Object;
class TypeInfo;

/// The values that make one build differ from another: hosts, keys, identifiers. Each is a text, named after the field
/// that it fills. They are set before the first frame; after that any thread may read them.
class BuildSettings {
 public:
  /// Takes over a JSON object's strings, numbers and truth values; an array of them is joined by ",".
  static void Read(std::string_view json);
  static void Set(std::string key, std::string value);
  static void Clear();

  static std::optional<std::string> Find(std::string_view key);
  static std::string Get(std::string_view key, std::string_view fallback = {});
  /// Throws when it is absent or empty.
  static std::string Require(std::string_view key);
  /// The pieces between commas; none when the setting is absent.
  static std::vector<std::string> GetList(std::string_view key);

  /// Writes each setting that is named after a field of the class itself into that field: of `object`, or without one,
  /// of the class. A setting that its field cannot take is logged.
  static void Fill(const TypeInfo& type, Object* object = nullptr);
};

}  // namespace parlour
