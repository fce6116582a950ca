#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/meta/engine_object.h"

namespace parlour {

using Json = nlohmann::ordered_json;

/// Throws for text that is not JSON or that nests absurdly deep. The error gives the place, never the text, which
/// may hold a secret.
Json ParseJson(std::string_view text);

/// Runs `work`; what it throws is thrown on with `place` in front.
void AtPlace(std::string_view place, const std::function<void()>& work);

/// Reads JSON into described objects.
///   a vector or a rectangle    an array of its parts, or an object of them
///   a colour                   the same, or "#rrggbb", "#rrggbbaa" or a colour name
///   a rotation                 the same, or an array of three angles
///   an enumeration             a member's name or a number
///   a record                   an object of its saved fields, or the value of its shorthand field
///   an engine object           a reference, as the resolver understands it
class JsonReader {
 public:
  /// Returns the object that a reference names, as the wanted class if it can; throws when it names nothing.
  using Resolver = std::function<Ref<EngineObject>(const Json& reference, const TypeInfo& wanted)>;

  explicit JsonReader(Resolver resolver = {}) : _resolver(std::move(resolver)) {}

  /// Sets the saved fields that `json` names, in the order described. Any other key but `ignoredKey` is an error.
  void ReadFields(Object& object, const Json& json, std::string_view ignoredKey = {}) const;
  Value Read(const Json& json, const ValueType& type) const;

  template <class T>
  T Read(const Json& json) const {
    return Unbox<T>(Read(json, ConvertOf<T>::kType));
  }

 private:
  Value ReadAny(const Json& json) const;
  Value ReadObject(const Json& json, const TypeInfo& type) const;

  Resolver _resolver;
};

// For documents with a form of their own. `object` must be a JSON object; a key that is null counts as absent.

/// Null when the key is absent.
const Json* FindKey(const Json& object, std::string_view key);
/// The array under the key; empty when the key is absent.
std::span<const Json> ElementsAt(const Json& object, std::string_view key);

/// Leaves `target` as it is when the key is absent.
template <class T>
void ReadKey(const Json& object, std::string_view key, T& target) {
  if (const Json* json = FindKey(object, key))
    AtPlace(fmt::format("\"{}\"", key), [&] { target = JsonReader().Read<T>(*json); });
}

}  // namespace parlour
