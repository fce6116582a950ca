/*
 * Loads asset bundles by path and shares them through counted records. A request finds or creates
 * the record, asks for its dependencies in the same way, and then reads the file, at once or in a
 * routine on the main thread. Releasing runs the other way: the last use gives up one use of each
 * dependency and moves the path to the set of released names. The manifest supplies the
 * dependencies, so Initialize has to come before ordinary requests. File failures are logged and
 * told to the script listener, and leave a record without a bundle.
 */
#include "client/resources/asset_bundle_manager.h"

#include "base/files.h"
#include "base/scoped_value.h"
#include "client/host/core/content_layout.h"
#include "client/host/core/game_config_project.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/resources/asset_bundle_async_operation.h"
#include "client/resources/asset_bundle_crc_table.h"
#include "client/resources/file_utility.h"
#include "platform/assets/text_asset.h"
#include "platform/device/application.h"
#include "platform/gui/text/font.h"
#include "platform/script/script_file_loader.h"

namespace parlour {
namespace {

template <class... Details>
void TellScripts(std::string_view event, const Details&... details) {
  // The local reference keeps the listener alive even if it replaces onEventFn while it runs.
  if (const Ref<Function> listener = AssetBundleManager::instance().onEventFn) listener->Call(event, details...);
}

}  // namespace

void AssetBundleManager::Describe(TypeBuilder<AssetBundleManager, SingletonProject>& type) {
  type.Field("onEventFn", &Self::onEventFn, kScript)
      .Field("loadAssetBundleNeedCRC", &Self::loadAssetBundleNeedCRC, kScript)
      .Field("loadAssetBundleCheckInManifest", &Self::loadAssetBundleCheckInManifest, kScript)
      .Method("Initialize", &Self::Initialize)
      .Method("LoadCRCTable", &Self::LoadCRCTable)
      .Names("path, assetName")
      .Method("LoadAssetBundle", &Self::LoadAssetBundle)
      .Names("path")
      .Method("LoadAssetBundleAsync", &Self::LoadAssetBundleAsync)
      .Names("path, assetName, callback(record)")
      .Method("GetOrGenerateLoadedAssetBundle", &Self::GetOrGenerateLoadedAssetBundle)
      .Names("path, isManifest, asyncLoad")
      .Method("GetDependAssetBundles", &Self::GetDependAssetBundles)
      .Names("path, asyncLoad")
      .Static("GetAssetBundleAbstractFilePath", &GetAssetBundleAbstractFilePath)
      .Names("path")
      .Static("LoadAssetBundleFromFile", &LoadAssetBundleFromFile)
      .Names("path")
      .Static("LoadAssetBundleFromFileAsync", &LoadAssetBundleFromFileAsync)
      .Names("path")
      .Method("UnLoadLoadedAssetBundle", &Self::UnLoadLoadedAssetBundle)
      .Names("record, unloadAllLoadedObjects, force")
      .Method("UnLoadAssetBundle", &Self::UnLoadAssetBundle)
      .Names("path, unloadAllLoadedObjects")
      .Method("Reset", &Self::Reset)
      .Names("unloadAssetBundle")
      .Method("ResetPackage", &Self::ResetPackage)
      .Names("package, unloadAssetBundle")
      .Method("PackageHaveLoad", [](Self& self, const std::string& package,
                                    std::optional<bool>) { return !self.GetPackageHaveLoadeds(package).empty(); })
      .Names("package, ignored")
      .Method("GetPackageHaveLoadeds", [](Self& self, const std::string& package,
                                          std::optional<bool>) { return self.GetPackageHaveLoadeds(package); })
      .Names("package, ignored")
      .Method("GetDependPackages", &Self::GetDependPackages)
      .Names("path")
      .Method("AssetBundleIsInManifest", &Self::AssetBundleIsInManifest)
      .Names("path")
      .Method("AssetBundleExist", &Self::AssetBundleExist)
      .Names("path")
      .Method("AssetBundleIsLoaded", &Self::AssetBundleIsLoaded)
      .Names("path")
      .Method("AssetBundlesIsLoadedOnly",
              [](const Self& self, const std::optional<std::vector<std::string>>& paths) {
                // A missing list gives false, as an empty one does.
                return paths && self.AssetBundlesIsLoadedOnly(*paths);
              })
      .Names("paths")
      .Method("AssetBundleIsLoadedOnly", &Self::AssetBundleIsLoadedOnly)
      .Names("path")
      .Method("LuaAssetBundleIsLoaded", &Self::LuaAssetBundleIsLoaded)
      .Names("path")
      .Method("GetFromAssetBundle", [](Self& self, const std::string& path, const std::string& name,
                                       const TypeInfo& kind) { return self.GetFromAssetBundle(path, name, kind); })
      .Names("path, name, kind")
      .Method("GetFontFromAssetBundle", &Self::GetFromAssetBundle<Font>)
      .Names("path, assetName")
      .Method("LoadBytesFromPackagedData", &Self::LoadBytesFromPackagedData)
      .Names("filePath, assetName")
      .Method("GetFullManifest", &Self::GetFullManifest)
      .Method("GetLoadedAssetBundleDic", &Self::GetLoadedAssetBundleDic)
      .Method("AddToLoadedDic", &Self::AddToLoadedDic)
      .Names("path, record")
      .Method("RemoveFromLoadedDic", &Self::RemoveFromLoadedDic)
      .Names("record");
}

void AssetBundleManager::Initialize() {
  Log::Info("初始化AssetBundle: {}", DataConfigProject::platform().value_or(""));
  // Without this a second call would find the old record already loaded and would not read the
  // file again.
  Discard(kManifestBundle, true);
  // The manifest flag skips the manifest check and the dependencies, both of which need the
  // manifest that is only now being loaded.
  const Record record = GetOrGenerateLoadedAssetBundle(kManifestBundle, true, false);
  mGameFullManifest = Cast<BundleManifest>(record->GetAsset(BundleManifest::kAssetName, false));
  // The set of names is filled only here, so a check that is switched on later would refuse
  // bundles it has not heard of.
  if (!loadAssetBundleCheckInManifest) return;
  const std::vector<std::string> names = Manifest().AllBundles();
  mGameFullManifestDic = {names.begin(), names.end()};
}

// Reads the bundle directly, without a record or a use to release. A table that is found replaces
// the earlier one as a whole; on failure the earlier one stays in force and the result is false.
bool AssetBundleManager::LoadCRCTable(const std::string& path, const std::string& assetName) {
  Ref<AssetBundleCRCTable> table;
  Guarded([&] {
    const Ref<AssetBundle> bundle = LoadAssetBundleFromFile(path);
    // The loader has reported this failure already, whereas a missing table is reported by the
    // throw below.
    if (!bundle) return;
    table = bundle->LoadAsset<AssetBundleCRCTable>(assetName);
    if (!table) throw Error("the bundle {} has no CRC table \"{}\"", path, assetName);
    mNeedLoadedAssetBundleCRC = table->crcData;
  });
  return static_cast<bool>(table);
}

AssetBundleManager::Record AssetBundleManager::LoadAssetBundleAsync(const std::string& path,
                                                                    const OptionalText& assetName,
                                                                    RecordCallback callback) {
  // An asynchronous request only prepares the record and its dependencies; the file load is
  // started below. The record is null when the manifest check refuses the path, and the callback
  // then gets null.
  const Record record = GetOrGenerateLoadedAssetBundle(path, false, true);
  if (record && !record->isLoaded && !record->isAsyncLoading) {
    MainThreadDispatcher::instance().StartRoutine(
        LoadAssetBundleAsyncFromeFile(record, assetName.value_or(""), std::move(callback)));
  } else {
    // The asset name is not used on this path, so the named asset may not be in the record yet.
    callback(record.Get());
  }
  return record;
}

// The record and the name are taken by value because the routine outlives the call that started
// it.
Routine AssetBundleManager::LoadAssetBundleAsyncFromeFile(Record record, std::string assetName,
                                                          RecordCallback callback) {
  const auto bundleLoad = parlour::New<LoadedAssetBundleAsyncOperation>(*record);
  co_await bundleLoad;
  // The record may have been released or its load may have failed during the wait, so the bundle
  // is checked again.
  if (!assetName.empty() && !record->assetObjects.contains(assetName) && record->assetBundle) {
    const Ref<AssetLoad> assetLoad = record->assetBundle->LoadAssetAsync(assetName);
    co_await assetLoad;
    // Keeps an asset that another request stored under this name during the second wait.
    record->assetObjects.try_emplace(assetName, assetLoad->Result());
  }
  // Reached after a failed load too, so the callback has to check the record's bundle.
  callback(record.Get());
}

// Counts the use, checks the manifest, creates a missing record, requests the dependencies and,
// for a synchronous request, reads the file. A record that is loaded or loading returns early with
// only its count raised.
AssetBundleManager::Record AssetBundleManager::GetOrGenerateLoadedAssetBundle(const std::string& path, bool isManifest,
                                                                              bool asyncLoad) {
  Record record = Find(path);
  if (record) {
    record->referencedCount = WrappingSum(record->referencedCount, 1);
    // A synchronous caller expects the bundle on return, so it cannot leave the load running.
    if (!asyncLoad && record->isAsyncLoading) record->FinishRunningLoads();
    // A load that is running has counted its dependencies already, and one release gives them up once.
    if (record->isLoaded || record->isAsyncLoading) return record;
  }
  if (!isManifest) {
    if (loadAssetBundleCheckInManifest && !AssetBundleIsInManifest(path)) return nullptr;
    // Without a manifest this throws before there is a record to be left behind.
    Manifest();
  }
  if (!record) {
    record = parlour::New<LoadedAssetBundle>(path, asyncLoad);
    AddToLoadedDic(path, *record);
  }
  if (record->assetBundle) Log::Error("OnLoadAssetBundle 已有对应AssetBundle!!!");
  // Dependencies are requested before the bundle's own file; in a synchronous request they have
  // been loaded by the time it is read.
  if (!isManifest) record->dependAssetBundles = GetDependAssetBundles(path, asyncLoad);
  // isLoaded is left false, which tells LoadAssetBundleAsync to start the file load.
  if (asyncLoad) return record;
  if (!record->assetBundle) record->assetBundle = LoadAssetBundleFromFile(path);
  // Set even when the file gave no bundle, so later requests return this record instead of trying
  // the file again.
  record->isLoaded = true;
  return record;
}

// Requests each dependency once for this bundle, adding a use to each. The chain stops cycles: if
// A needs B and B needs A, a request for A makes the chain A, B, and B's need for A is skipped.
AssetBundleManager::Dependencies AssetBundleManager::GetDependAssetBundles(const std::string& path, bool asyncLoad) {
  const NestingGuard nesting;
  // The chain goes back to its former value on leaving, also when a request throws, so sibling
  // bundles do not see each other's entries.
  const ScopedValue outerChain(_chain, _chain);
  _chain.push_back(path);
  Dependencies dependencies;
  for (const std::string& name : Manifest().AllDependencies(path)) {
    // A skipped name still takes a slot, which stays null, so the list keeps the manifest's order
    // and length. Code that walks it has to test each entry.
    Record& slot = dependencies.Ensure().emplace_back();
    if (name.empty() || std::ranges::count(_chain, name)) continue;
    slot = asyncLoad ? LoadAssetBundleAsync(name, std::nullopt, nullptr) : LoadAssetBundle(name);
  }
  return dependencies;
}

// A plain file under assetsdata takes precedence over the one with the encrypted path. The second
// path is returned without a check that it exists.
std::string AssetBundleManager::GetAssetBundleAbstractFilePath(const std::string& path) {
  const std::string& folder = Application::PersistentDataPath();
  const std::string plain = fmt::format("{}/assetsdata/{}", folder, path);
  return FileExists(plain) ? plain : folder + "/" + FileUtility::EncryptFilePath(std::string(kBundleFolder) + path);
}

// Listeners get a different event for each kind of failure: "LoadFromFileError" with the path when
// no bundle comes back, and "LoadFromFile" with "Error", the path and the message when something
// throws.
Ref<AssetBundle> AssetBundleManager::LoadAssetBundleFromFile(const std::string& path) {
  try {
    const auto bundle = AssetBundle::LoadFromFile(GetAssetBundleAbstractFilePath(path), instance().ExpectedCrc(path));
    if (bundle) return bundle;
    TellScripts("LoadFromFileError", path);
    Log::Error("AssetBundle.LoadFromFile Error:{}", path);
  } catch (const std::exception& error) {
    TellScripts("LoadFromFile", "Error", path, error.what());
    Log::Exception(error);
  }
  return nullptr;
}

// Reports only a load that could not start. The null result makes the waiting operation count the
// load as ended, so its callback still comes.
Ref<AssetBundleLoad> AssetBundleManager::LoadAssetBundleFromFileAsync(const std::string& path) {
  try {
    return AssetBundle::LoadFromFileAsync(GetAssetBundleAbstractFilePath(path), instance().ExpectedCrc(path));
  } catch (const std::exception& error) {
    TellScripts("LoadFromFileAsyncError", "Error", path);
    Log::Exception(error);
    return nullptr;
  }
}

// With two uses, the first call only lowers the count to 1 and the second unloads. The caller must
// hold its own reference to the record, because the dictionary's is dropped before the final
// Reset.
void AssetBundleManager::UnLoadLoadedAssetBundle(LoadedAssetBundle& record, bool unloadAllLoadedObjects, bool force) {
  record.referencedCount = WrappingSum(record.referencedCount, -1);
  if (record.referencedCount > 0 && !force) return;
  const NestingGuard nesting;
  // The list is taken off the record first, so no dependency can be given up twice. The local copy
  // also keeps the dependencies' records alive during the loop.
  for (const Dependencies released = std::exchange(record.dependAssetBundles, {});
       const Record& each : released.items) {
    // Dependencies lose one use and are not forced, so one that another bundle still uses stays
    // loaded. Their loaded objects are not asked to go, whatever this call was told.
    if (each) UnLoadLoadedAssetBundle(*each, false, false);
  }
  record.UnloadAssetBundle(unloadAllLoadedObjects);
  RemoveFromLoadedDic(record);
  record.Reset();
}

void AssetBundleManager::UnLoadAssetBundle(const std::string& path, bool unloadAllLoadedObjects) {
  if (const Record record = Find(path)) record->UnloadAssetBundle(unloadAllLoadedObjects);
  // The path is not added to the released names, so AssetBundleIsLoadedOnly then gives false
  // unless an earlier release recorded it.
  mLoadedAssetBundleDic.erase(path);
}

void AssetBundleManager::Reset(bool unloadAssetBundle) {
  ResetPackage("", unloadAssetBundle);
  // Requests that need the manifest throw from here on, until Initialize loads it again.
  mGameFullManifest = nullptr;
}

void AssetBundleManager::ResetPackage(const std::string& package, bool unloadAssetBundle) {
  // Walks a copy of the paths, since Discard erases from the dictionary.
  for (const std::string& path : GetPackageHaveLoadeds(package)) Discard(path, unloadAssetBundle);
}

void AssetBundleManager::Discard(const std::string& path, bool unloadAllLoadedObjects) {
  // This reference keeps the record alive after the dictionary has dropped it, so that it can
  // still be reset.
  const Record record = Find(path);
  UnLoadAssetBundle(path, unloadAllLoadedObjects);
  if (record) record->Reset();
}

std::vector<std::string> AssetBundleManager::GetPackageHaveLoadeds(const std::string& package) const {
  std::vector<std::string> paths;
  for (const auto& [path, record] : mLoadedAssetBundleDic) {
    // A bare prefix match: "ui" also finds "uikit/a", while "ui/" does not.
    if (path.starts_with(package)) paths.push_back(path);
  }
  return paths;
}

std::vector<std::string> AssetBundleManager::GetDependPackages(const std::string& path) const {
  std::vector<std::string> packages;
  for (const std::string& name : Manifest().AllDependencies(path)) {
    // Takes the part before the first slash: "ui/common/a" gives "ui". A name without a slash is
    // its own package.
    std::string package = name.substr(0, name.find('/'));
    if (!std::ranges::count(packages, package)) packages.push_back(std::move(package));
  }
  return packages;
}

bool AssetBundleManager::AssetBundleExist(const std::string& path) const {
  bool exists = false;
  // An error while the path is worked out counts as a missing file.
  Guarded([&] { exists = FileExists(GetAssetBundleAbstractFilePath(path)); });
  return exists;
}

bool AssetBundleManager::AssetBundleIsLoaded(const std::string& path) const {
  const Record record = Find(path);
  return record && record->IsLoadedAll();
}

bool AssetBundleManager::AssetBundlesIsLoadedOnly(const std::vector<std::string>& paths) const {
  return std::ranges::any_of(paths, std::bind_front(&Self::AssetBundleIsLoaded, this));
}

bool AssetBundleManager::AssetBundleIsLoadedOnly(const std::string& path) const {
  // Nothing takes a path out of the released names, so once a bundle has been released the answer
  // stays true.
  return mLoadedAssetBundleDic.contains(path) || mAllUnLoadedAssetBundleDicName.contains(path);
}

bool AssetBundleManager::LuaAssetBundleIsLoaded(const std::string& path) const {
  // Asks the script loader, which is separate from the records kept here.
  return ScriptFileLoader::Instance().FindBundle(path);
}

// Each call adds a use to the bundle through LoadAssetBundle, even if the asset is not found, so
// each needs its own release.
Ref<EngineObject> AssetBundleManager::GetFromAssetBundle(const std::string& path, const std::string& assetName,
                                                         const TypeInfo& type) {
  Ref<EngineObject> asset;
  Guarded([&] {
    if (const Record record = LoadAssetBundle(path)) asset = record->GetAsset(assetName, false, type);
  });
  return asset;
}

// Takes a file path as it stands, and bypasses the records, the path lookup and the expected CRC.
Ref<ByteArray> AssetBundleManager::LoadBytesFromPackagedData(const std::string& filePath,
                                                             const std::string& assetName) {
  Ref<TextAsset> asset;
  Guarded([&] {
    if (const auto bundle = AssetBundle::LoadFromFile(filePath)) asset = bundle->LoadAsset<TextAsset>(assetName);
  });
  return asset ? parlour::New<ByteArray>(asset->bytes) : nullptr;
}

bool AssetBundleManager::AddToLoadedDic(const std::string& path, LoadedAssetBundle& record) {
  // An existing record is kept and the new one is not stored.
  const bool added = mLoadedAssetBundleDic.try_emplace(path, &record).second;
  if (!added) Log::Error("增加失败!!,已加载字典里面已包含【{}】", path);
  return added;
}

// Notes the path as released only if it was really in the dictionary; a record without a name
// fails as well.
bool AssetBundleManager::RemoveFromLoadedDic(const LoadedAssetBundle& record) {
  const std::string path = record.assetBundleName.value_or("");
  if (path.empty() || !mLoadedAssetBundleDic.erase(path)) {
    Log::Error("移除失败！！已加载字典里面不包含【{}】", path);
    return false;
  }
  mAllUnLoadedAssetBundleDicName.insert(path);
  return true;
}

// Adds no use. The reference it returns keeps the record alive if the dictionary drops it
// meanwhile.
AssetBundleManager::Record AssetBundleManager::Find(const std::string& path) const {
  const auto found = mLoadedAssetBundleDic.find(path);
  return found == mLoadedAssetBundleDic.end() ? nullptr : found->second;
}

const BundleManifest& AssetBundleManager::Manifest() const {
  if (!mGameFullManifest) throw Error("no bundle manifest is loaded: AssetBundleManager.Initialize loads it");
  return *mGameFullManifest;
}

uint32_t AssetBundleManager::ExpectedCrc(const std::string& path) const {
  const auto found = mNeedLoadedAssetBundleCRC.find(path);
  // Gives 0 both when checking is off and when the table does not list the path.
  return loadAssetBundleNeedCRC && found != mNeedLoadedAssetBundleCRC.end() ? found->second : 0;
}

}  // namespace parlour
