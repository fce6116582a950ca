#pragma once

#include <map>

#include "base/signal.h"
#include "platform/meta/describe.h"

namespace parlour {

/// Small values that are kept from one run to the next. An instance holds the file for as long as it lives, and writes
/// changes within a second and when it goes. A value of another kind than the one asked for counts as absent.
class Preferences {
  PARLOUR_STATIC_CLASS(Preferences, "Engine.Preferences");

  /// The player's, in the persistent data folder.
  static constexpr std::string_view kFileName = "preferences.json";

  /// A file that cannot be read counts as empty, with a warning.
  explicit Preferences(std::string path);
  ~Preferences();

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, std::string fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static bool Has(const std::string& key);
  static void Delete(const std::string& key);
  static void DeleteAll();
  static void Save();

 private:
  using Stored = std::variant<int, float, std::string>;

  static Preferences& Current();
  static std::map<std::string, Stored>& Changing();
  template <class T>
  static T Get(const std::string& key, T fallback);
  void Load();

  std::string _path;
  std::map<std::string, Stored> _values;
  bool _changed = false;
  double _lastSave = 0;
  Connection _betweenFrames;
};

}  // namespace parlour
