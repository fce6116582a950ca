#pragma once

#include <unordered_set>

#include "client/host/core/singletons.h"
#include "client/resources/loaded_asset_bundle.h"
#include "platform/assets/bundle_manifest.h"

namespace parlour {

/// Owns the loaded bundles: finds their files, loads them with their dependencies and counts their uses. A path is
/// relative to the bundle folder. Every request counts as a use, and releasing is the scripts' job.
class AssetBundleManager final
    : public SingletonProject<AssetBundleManager, "SingletonProject_GameAsset_AssetBundleManager"> {
  PARLOUR_CLASS(AssetBundleManager, SingletonProject, "GameAsset.AssetBundleManager");

  using Record = Ref<LoadedAssetBundle>;
  using RecordCallback = Callback<void(LoadedAssetBundle*)>;
  using Dependencies = Absentable<std::vector<Record>>;

  /// Loads the manifest, which every other request needs.
  void Initialize();
  bool LoadCRCTable(const std::string& path, const std::string& assetName);

  // These give none for a bundle that the manifest check refuses, and a record without a bundle for one that fails.
  Record LoadAssetBundle(const std::string& path) { return GetOrGenerateLoadedAssetBundle(path, false, false); }
  /// Unless this request starts the load, the callback comes at once, even while another's load is still running.
  Record LoadAssetBundleAsync(const std::string& path, const OptionalText& assetName, RecordCallback callback);
  /// A synchronous request finishes an asynchronous load that is running. Neither kind counts the dependencies of a
  /// running load again.
  Record GetOrGenerateLoadedAssetBundle(const std::string& path, bool isManifest, bool asyncLoad);
  Dependencies GetDependAssetBundles(const std::string& path, bool asyncLoad);

  static std::string GetAssetBundleAbstractFilePath(const std::string& path);
  // These tell `onEventFn` and the log of a failure, and give none.
  static Ref<AssetBundle> LoadAssetBundleFromFile(const std::string& path);
  static Ref<AssetBundleLoad> LoadAssetBundleFromFileAsync(const std::string& path);

  /// Gives up one use; with the last, or by force, the bundle and its uses of its dependencies go.
  void UnLoadLoadedAssetBundle(LoadedAssetBundle& record, bool unloadAllLoadedObjects, bool force);
  // These three heed neither counts nor dependencies.
  void UnLoadAssetBundle(const std::string& path, bool unloadAllLoadedObjects);
  void Reset(bool unloadAssetBundle);
  void ResetPackage(const std::string& package, bool unloadAssetBundle);

  std::vector<std::string> GetPackageHaveLoadeds(const std::string& package) const;
  std::vector<std::string> GetDependPackages(const std::string& path) const;
  bool AssetBundleIsInManifest(const std::string& path) const { return mGameFullManifestDic.contains(path); }
  bool AssetBundleExist(const std::string& path) const;
  bool AssetBundleIsLoaded(const std::string& path) const;
  /// Whether any of them is loaded.
  bool AssetBundlesIsLoadedOnly(const std::vector<std::string>& paths) const;
  /// Whether it has a record, or has been released.
  bool AssetBundleIsLoadedOnly(const std::string& path) const;
  bool LuaAssetBundleIsLoaded(const std::string& path) const;

  // These log what goes wrong, and give none.
  Ref<EngineObject> GetFromAssetBundle(const std::string& path, const std::string& assetName, const TypeInfo& type);
  template <class T>
  Ref<T> GetFromAssetBundle(const std::string& path, const std::string& assetName) {
    return Cast<T>(GetFromAssetBundle(path, assetName, TypeOf<T>()));
  }
  Ref<ByteArray> LoadBytesFromPackagedData(const std::string& filePath, const std::string& assetName);

  const Ref<BundleManifest>& GetFullManifest() const { return mGameFullManifest; }
  OrderedMap<std::string, Record>& GetLoadedAssetBundleDic() { return mLoadedAssetBundleDic; }
  bool AddToLoadedDic(const std::string& path, LoadedAssetBundle& record);
  bool RemoveFromLoadedDic(const LoadedAssetBundle& record);

  Ref<Function> onEventFn;
  bool loadAssetBundleNeedCRC = false;
  /// Must be on before Initialize.
  bool loadAssetBundleCheckInManifest = false;

 private:
  static Routine LoadAssetBundleAsyncFromeFile(Record record, std::string assetName, RecordCallback callback);
  Record Find(const std::string& path) const;
  const BundleManifest& Manifest() const;
  uint32_t ExpectedCrc(const std::string& path) const;
  /// Unloads, resets and forgets it.
  void Discard(const std::string& path, bool unloadAllLoadedObjects);

  OrderedMap<std::string, Record> mLoadedAssetBundleDic;
  std::unordered_set<std::string> mAllUnLoadedAssetBundleDicName;
  OrderedMap<std::string, uint32_t> mNeedLoadedAssetBundleCRC;
  std::unordered_set<std::string> mGameFullManifestDic;
  Ref<BundleManifest> mGameFullManifest;
  /// The bundles whose dependencies are being requested, the outermost first.
  std::vector<std::string> _chain;
};

}  // namespace parlour
