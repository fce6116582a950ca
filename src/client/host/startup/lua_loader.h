#pragma once

#include "platform/script/script_file_loader.h"

namespace parlour {

/// Where the script host looks for scripts besides the loader's own places.
class LuaConst {
 public:
  static std::string osDir();
  static std::string zbsDir() { return osDir() + "/mobdebug/"; }
  /// The socket switch opens no module.
  static constexpr bool openLuaSocket = true;
  static constexpr bool openLuaDebugger = false;
};

/// Finds a script among the downloaded files, then in the packaged script bundles, then as its base does.
/// After a scene reload the new loader opens the bundles anew, and those take the place of the old ones.
class LuaLoader final : public ScriptFileLoader {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override;
  std::string FindFileError(const std::string& path) override;

  static bool LuaFileIsLoaded(const std::string& key) { return Instance().FindBundle(key); }

 protected:
  void DecodeBundled(std::string& source) override;

 private:
  std::optional<std::string> ReadPackagedFile(const std::string& path);
  AssetBundle* OpenScriptBundle(const std::string& key);
};

}  // namespace parlour
