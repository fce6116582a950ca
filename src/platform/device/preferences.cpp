#include "platform/device/preferences.h"

#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/meta/json_reader.h"
#include "platform/scene/world.h"

// The file is a JSON array of [key, kind, value] texts. Keys and strings are in Base64, as scripts may store any bytes.

namespace parlour {
namespace {

constexpr double kSecondsBetweenSaves = 1;

Preferences* current = nullptr;

template <class T>
T Checked(std::optional<T> read) {
  if (!read) throw Error("the file holds a damaged entry");
  return *std::move(read);
}

}  // namespace

void Preferences::Describe(TypeBuilder<Preferences>& type) {
  type.Static("GetInt", &GetInt, Defaults(0))
      .Names("key, fallback")
      .Static("GetFloat", &GetFloat, Defaults(0))
      .Names("key, fallback")
      .Static("GetString", &GetString, Defaults(""))
      .Names("key, fallback")
      .Static("SetInt", &SetInt)
      .Names("key, value")
      .Static("SetFloat", &SetFloat)
      .Names("key, value")
      .Static("SetString", &SetString)
      .Names("key, value")
      .Static("Has", &Has)
      .Names("key")
      .Static("Delete", &Delete)
      .Names("key")
      .Static("DeleteAll", &DeleteAll)
      .Static("Save", &Save);
}

Preferences::Preferences(std::string path) : _path(std::move(path)), _lastSave(-kSecondsBetweenSaves) {
  try {
    if (FileExists(_path)) Load();
  } catch (const std::exception&) {
    Log::Warning("the preferences in {} cannot be read", _path);
  }
  _betweenFrames = World::Current().On(FramePhase::BetweenFrames).Connect([this] {
    if (_changed && GameTime::PreciseReal() - _lastSave >= kSecondsBetweenSaves) Save();
  });
  current = this;
}

Preferences::~Preferences() {
  Guarded(Save);
  current = nullptr;
}

Preferences& Preferences::Current() {
  if (!current) throw Error("there are no preferences");
  return *current;
}

std::map<std::string, Preferences::Stored>& Preferences::Changing() {
  Current()._changed = true;
  return Current()._values;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) {
  const auto found = Current()._values.find(key);
  const T* value = found == Current()._values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(const std::string& key, std::string fallback) {
  return Get(key, std::move(fallback));
}
void Preferences::SetInt(const std::string& key, int value) { Changing()[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { Changing()[key] = value; }
void Preferences::SetString(const std::string& key, std::string value) { Changing()[key] = std::move(value); }
bool Preferences::Has(const std::string& key) { return Current()._values.contains(key); }
void Preferences::Delete(const std::string& key) { Changing().erase(key); }
void Preferences::DeleteAll() { Changing().clear(); }

void Preferences::Load() {
  for (const auto& [key, kind, text] : ParseJson(ReadFile(_path)).get<std::vector<std::array<std::string, 3>>>()) {
    Stored& value = _values[Checked(FromBase64(key))];
    if (kind == "int") value = Checked(ParseNumber<int>(text));
    if (kind == "float") value = Checked(ParseNumber<float>(text));
    if (kind == "string") value = Checked(FromBase64(text));
  }
}

void Preferences::Save() {
  Preferences& self = Current();
  if (!self._changed) return;
  self._lastSave = GameTime::PreciseReal();
  std::vector<std::array<std::string, 3>> rows;
  for (const auto& [key, value] : self._values) {
    if (const auto* number = std::get_if<int>(&value))
      rows.push_back({ToBase64(key), "int", fmt::format("{}", *number)});
    if (const auto* number = std::get_if<float>(&value))
      rows.push_back({ToBase64(key), "float", fmt::format("{}", *number)});
    if (const auto* text = std::get_if<std::string>(&value)) rows.push_back({ToBase64(key), "string", ToBase64(*text)});
  }
  WriteFileAtomically(self._path, Json(rows).dump());
  self._changed = false;
}

}  // namespace parlour
