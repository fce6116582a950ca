#include "client/host/startup/lua_loader.h"

#include "base/files.h"
#include "client/host/core/content_layout.h"
#include "client/host/core/game_config_project.h"
#include "client/resources/file_utility.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/device/application.h"

namespace parlour {

std::string LuaConst::osDir() { return Application::PersistentDataPath() + "/Android/Lua"; }

std::optional<std::string> LuaLoader::ReadFile(const std::string& path) {
  if (GameConfigProject::instance()->assetLoadType == 1) {
    const std::string downloaded =
        fmt::format("{}/lua/{}.lua", Application::PersistentDataPath(), WithoutExtension(path));
    if (FileExists(downloaded)) return parlour::ReadFile(downloaded);
    packaged = true;
    if (auto source = ReadPackagedFile(path)) return source;
  }
  return ScriptFileLoader::ReadFile(path);
}

std::optional<std::string> LuaLoader::ReadPackagedFile(const std::string& path) {
  AssetBundle* bundle = OpenScriptBundle(ScriptBundleKey(path));
  if (!bundle) return std::nullopt;
  const std::string assetName = ScriptAssetName(path);
  const auto asset = bundle->LoadAsset<TextAsset>(assetName);
  if (!asset) {
    Log::Error("没找到Lua脚本：{}", assetName);
    return std::nullopt;
  }
  std::string source = asset->bytes;
  asset->DestroyNow();
  DecodeBundled(source);
  return source;
}

void LuaLoader::DecodeBundled(std::string& source) {
  if (GameConfigProject::instance()->luaScriptProcess) FileUtility::TextDecode(source);
}

AssetBundle* LuaLoader::OpenScriptBundle(const std::string& key) {
  if (FindBundle(key)) return FindBundle(key);
  try {
    const std::string file =
        Application::PackagedDataPath() + "/" + FileUtility::EncryptFilePath(ScriptBundlePath(key));
    AddBundle(key, *AssetBundle::Open(BundleArchive(parlour::ReadFile(file, BundleArchive::kMaxSize))));
  } catch (const std::exception& error) {
    Log::Error("ReadPackagedFile 没找到Lua脚本 {}", error.what());
  }
  return FindBundle(key);
}

std::string LuaLoader::FindFileError(const std::string& path) {
  if (path.starts_with('/')) return path;
  return ScriptFileLoader::FindFileError(path) + fmt::format("\n\tno file ./Resources/{}.lua", WithoutExtension(path));
}

}  // namespace parlour
