#include "platform/script/script_file_loader.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"

namespace parlour {
namespace {

constexpr std::string_view kExtension = ".lua";

Ref<ScriptFileLoader> installed;

}  // namespace

ScriptFileLoader::ScriptFileLoader() { installed = this; }

ScriptFileLoader& ScriptFileLoader::Instance() { return installed ? *installed : *New<ScriptFileLoader>(); }

std::optional<std::string> ScriptFileLoader::ReadFile(const std::string& path) {
  const std::string module = WithoutExtension(path);
  const std::string file = module + std::string(kExtension);
  if (path.starts_with('/')) return FileExists(file) ? std::optional(parlour::ReadFile(file)) : std::nullopt;

  if (packaged) {
    for (const auto& [key, bundle] : _bundles) {
      const auto script = bundle && bundle->HoldsFile(file) ? bundle->LoadAsset<TextAsset>(file) : nullptr;
      if (!script) continue;
      std::string source = script->bytes;
      DecodeBundled(source);
      return source;
    }
    return std::nullopt;
  }
  for (const std::string& pattern : _searchPatterns) {
    const std::string candidate = pattern.substr(0, pattern.rfind('?')) + file;
    if (FileExists(candidate)) return parlour::ReadFile(candidate);
  }
  return std::nullopt;
}

std::string ScriptFileLoader::FindFileError(const std::string& path) {
  std::string places;
  for (const std::string& pattern : _searchPatterns) places += fmt::format("\n\tno file '{}'", pattern);
  return ReplaceAll(places, "?", WithoutExtension(path));
}

void ScriptFileLoader::AddSearchFolder(const std::string& folder) {
  const std::string pattern = folder + "/?.lua";
  if (std::ranges::find(_searchPatterns, pattern) == _searchPatterns.end()) _searchPatterns.push_back(pattern);
}

void ScriptFileLoader::AddBundle(const std::string& key, AssetBundle& bundle) { _bundles[key] = &bundle; }

AssetBundle* ScriptFileLoader::FindBundle(const std::string& key) const {
  const auto found = _bundles.find(key);
  return found == _bundles.end() ? nullptr : found->second.Get();
}

std::string ScriptFileLoader::WithoutExtension(const std::string& path) {
  return path.substr(0, path.size() - (path.ends_with(kExtension) ? kExtension.size() : 0));
}

}  // namespace parlour
