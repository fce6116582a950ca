/*
 * Opens bundles, finds assets in them by name and imports their files on demand. The four loading
 * calls go through AssetBundleLoad to Open, which enters the bundle in openBundles. LoadAsset
 * looks up files in the name index and gets their assets from AssetsOf, which imports a file and
 * keeps the result until it is let go. An import may call Resolve for references, which leads back
 * to LoadAsset, here or in another open bundle. Unload takes the bundle out of openBundles and
 * lets its assets go.
 */
#include "platform/assets/asset_bundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "platform/assets/asset_loads.h"
#include "platform/assets/importer.h"
#include "platform/assets/template_reader.h"
#include "platform/assets/unused_assets.h"

namespace parlour {
namespace {

const std::string kSettingsSuffix = ".json";

// Keyed by name, and each Ref keeps its bundle alive. Opening a second bundle of the same name
// replaces the first here without unloading it.
std::map<std::string, Ref<AssetBundle>> openBundles;

std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

AssetBundleLoad::Reader FileReader(std::string path, uint32_t crc) {
  return [path = std::move(path), crc] { return BundleArchive(ReadFile(path, BundleArchive::kMaxSize), crc); };
}

// The bytes are copied, because the caller's may be gone before a worker reads them. The reader
// moves its copy out, so it can be run only once.
AssetBundleLoad::Reader MemoryReader(std::string_view bytes, uint32_t crc) {
  return [bytes = std::string(bytes), crc]() mutable { return BundleArchive(std::move(bytes), crc); };
}

}  // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle, EngineObject>& type) {
  const Defaults anyAsset(TypeOf<EngineObject>());
  type.Static("LoadFromFile", &LoadFromFile, Defaults(0))
      .Names("path, crc")
      .Static("LoadFromMemory", &LoadFromMemory, Defaults(0))
      .Names("bytes, crc")
      .Static("LoadFromFileAsync", &LoadFromFileAsync, Defaults(0))
      .Names("path, crc")
      .Static("LoadFromMemoryAsync", &LoadFromMemoryAsync, Defaults(0))
      .Names("bytes, crc")
      .Method(
          "LoadAsset",
          [](AssetBundle& self, const std::string& name, const TypeInfo& kind) { return self.LoadAsset(name, kind); },
          anyAsset)
      .Names("name, type")
      .Method("LoadAllAssets", &AssetBundle::LoadAllAssets, anyAsset)
      .Names("type")
      .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync, anyAsset)
      .Names("name, type")
      .Method("Contains", &AssetBundle::Contains)
      .Names("name")
      .Method("AssetPaths", &AssetBundle::AssetPaths)
      .Method("Unload", &AssetBundle::Unload)
      .Names("withLoadedAssets");
}

Ref<AssetBundle> AssetBundle::Open(BundleArchive archive) {
  const Ref bundle(new AssetBundle(std::move(archive)));
  return openBundles[bundle->Name()] = bundle;
}

// A deferred launch runs the reader inside Bundle(), on the calling thread, so a blocking load
// opens the bundle and logs failures the same way as an asynchronous one.
Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t crc) {
  return New<AssetBundleLoad>(path, FileReader(path, crc), std::launch::deferred)->Bundle();
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(ByteView bytes, uint32_t crc) {
  return New<AssetBundleLoad>("in memory", MemoryReader(bytes, crc), std::launch::deferred)->Bundle();
}

Ref<AssetBundleLoad> AssetBundle::LoadFromFileAsync(const std::string& path, uint32_t crc) {
  return New<AssetBundleLoad>(path, FileReader(path, crc), std::launch::async);
}

Ref<AssetBundleLoad> AssetBundle::LoadFromMemoryAsync(ByteView bytes, uint32_t crc) {
  return New<AssetBundleLoad>("in memory", MemoryReader(bytes, crc), std::launch::async);
}

AssetBundle* AssetBundle::FindOpen(const std::string& name) {
  const auto found = openBundles.find(name);
  return found == openBundles.end() ? nullptr : found->second.Get();
}

std::vector<Ref<AssetBundle>> AssetBundle::AllOpen() {
  std::vector<Ref<AssetBundle>> all;
  for (const auto& [name, bundle] : openBundles) all.push_back(bundle);
  return all;
}

AssetBundle::AssetBundle(BundleArchive archive) : _archive(std::move(archive)) {
  SetName(_archive.Name());
  IndexFiles();
}

AssetBundle::~AssetBundle() { std::ranges::for_each(_files, LetGo); }

// The name index keeps pointers into _files, so it is filled only after _files is complete, and
// _files must not grow later.
void AssetBundle::IndexFiles() {
  const std::set<std::string> paths(_archive.Files().begin(), _archive.Files().end());
  for (const std::string& path : paths) {
    // "hero.png.json" holds settings only if "hero.png" is there too; alone, it is a file of its
    // own.
    const bool isSettings =
        path.ends_with(kSettingsSuffix) && paths.contains(path.substr(0, path.size() - kSettingsSuffix.size()));
    if (!isSettings) _files.push_back({path, paths.contains(path + kSettingsSuffix)});
  }
  // A whole path comes before the same text as a shorter name of another file.
  for (File& file : _files) _filesByName[file.path].push_back(&file);
  for (File& file : _files) {
    // For "ui/hero.png" the names are "ui/hero", "hero.png" and "hero", if its importer strips
    // ".png".
    const std::string_view stem = Importer::For(file.path).WithoutSuffix(file.path);
    for (const auto name : {stem, FileNameOf(file.path), FileNameOf(stem)})
      _filesByName[std::string(name)].push_back(&file);
  }
}

Ref<EngineObject> AssetBundle::LoadAsset(const std::string& name, const TypeInfo& type) {
  const auto search = [&](File& file, bool byOwnName) -> Ref<EngineObject> {
    // Spares the import of a file that cannot hold the type.
    if (!Importer::For(file.path).MayYield(type)) return nullptr;
    for (const Ref<EngineObject>& asset : AssetsOf(file)) {
      if (asset->Type().IsA(type) && (!byOwnName || asset->Name() == name)) return asset;
    }
    return nullptr;
  };

  if (const auto named = _filesByName.find(name); named != _filesByName.end()) {
    // Files can share a short name; the first one with an asset of the type wins.
    for (File* file : named->second) {
      if (auto asset = search(*file, false)) return asset;
    }
  }
  // Only settings can give a file assets of other names.
  for (File& file : _files) {
    if (auto asset = file.hasSettings ? search(file, true) : nullptr) return asset;
  }
  return nullptr;
}

std::vector<Ref<EngineObject>> AssetBundle::LoadAllAssets(const TypeInfo& type) {
  std::vector<Ref<EngineObject>> all;
  for (File& file : _files) {
    if (!Importer::For(file.path).MayYield(type)) continue;
    std::ranges::copy_if(AssetsOf(file), std::back_inserter(all), [&](auto& asset) { return asset->Type().IsA(type); });
  }
  return all;
}

Ref<AssetLoad> AssetBundle::LoadAssetAsync(const std::string& name, const TypeInfo& type) {
  return New<AssetLoad>(*this, name, type);
}

bool AssetBundle::HoldsFile(const std::string& path) const {
  const auto named = _filesByName.find(path);
  // Whole paths were indexed first, so a file with this path is at the front. For "hero", short
  // for "ui/hero.png", the front has another path and the answer is false.
  return named != _filesByName.end() && named->second.front()->path == path;
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const File& file : _files) paths.push_back(file.path);
  return paths;
}

const std::vector<Ref<EngineObject>>& AssetBundle::AssetsOf(File& file) {
  // If one asset was destroyed, the whole file is let go and imported anew, so that its assets all
  // come from one import.
  if (std::ranges::any_of(file.assets, &Ref<EngineObject>::WasDestroyed)) LetGo(file);
  if (!file.assets.empty()) return file.assets;
  try {
    Import(file);
  } catch (const std::exception& error) {
    // The importer may have made some assets before it failed. They are destroyed and the list is
    // left empty, so the next request tries again.
    for (const auto& asset : std::exchange(file.assets, {})) asset->DestroyNow();
    throw Error("{}/{}: {}", Name(), file.path, error.what());
  }
  return file.assets;
}

void AssetBundle::Import(File& file) {
  const NestingGuard nesting;
  Json settings;
  if (file.hasSettings) AtPlace("settings", [&] { settings = ParseJson(_archive.Read(file.path + kSettingsSuffix)); });
  const Importer& importer = Importer::For(file.path);
  AssetImport source{std::string(FileNameOf(importer.WithoutSuffix(file.path))), _archive.Read(file.path),
                     file.hasSettings ? &settings : nullptr, std::bind_front(&AssetBundle::Resolve, this), file.assets};
  importer.import(source);
}

Ref<EngineObject> AssetBundle::Resolve(const Json& reference, const TypeInfo& wanted) {
  if (!reference.is_string() && !reference.contains("asset")) throw Error("{} is not a reference", reference.dump());
  const auto name = JsonReader().Read<std::string>(reference.is_string() ? reference : reference["asset"]);
  const TypeInfo& type = reference.contains("type") ? TypeNamedIn(reference, wanted) : wanted;

  AssetBundle* bundle = this;
  // A reference that names its own bundle stays here, even if a later bundle of that name has
  // replaced this one in openBundles.
  if (reference.contains("bundle") && reference["bundle"] != Name()) {
    bundle = FindOpen(JsonReader().Read<std::string>(reference["bundle"]));
    if (!bundle) throw Error("the bundle {} is not loaded", reference["bundle"].dump());
    _referencedBundles.insert(bundle->Name());
  }

  Ref<EngineObject> asset;
  // A component is not loaded by itself: the reference names a scene object, and the component is
  // taken from that.
  if (!type.IsA(TypeOf<Component>())) {
    asset = bundle->LoadAsset(name, type);
  } else if (const auto root = bundle->LoadAsset<SceneObject>(name)) {
    asset = root->GetComponent(type);
  }
  if (!asset) throw Error("the bundle {} has no {} \"{}\"", bundle->Name(), type.Name(), name);
  return asset;
}

void AssetBundle::Unload(bool withLoadedAssets) {
  if (IsDestroyed()) return;
  // Compared by object, not by name, because a later bundle may hold the entry of that name.
  std::erase_if(openBundles, [this](const auto& entry) { return entry.second == this; });
  Retire();
  for (File& file : _files) {
    for (const Ref<EngineObject>& asset : file.assets) {
      if (withLoadedAssets && asset) asset->DestroyNow();
    }
    LetGo(file);
  }
}

void AssetBundle::ForgetUnusedAssets() {
  for (File& file : _files) {
    // A file is kept or let go as a whole: while one sprite of an atlas is in use, the others stay
    // too, and the next request does not import the file a second time.
    if (!file.assets.empty() && !AreAssetsInUse(file.assets)) LetGo(file);
  }
}

void AssetBundle::LetGo(File& file) {
  for (const Ref<EngineObject>& asset : std::exchange(file.assets, {})) {
    // Other assets end with their last Ref, but a scene object has to be handed over for
    // destruction.
    if (auto* root = Cast<SceneObject>(asset)) DestroyWhenUnused(*root);
  }
}

}  // namespace parlour
