#pragma once

#include "base/ordered_map.h"
#include "platform/assets/asset_loads.h"
#include "platform/render/sprite.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace parlour {

/// What the AssetBundleManager keeps of one bundle: the bundle, its dependencies, its uses and the assets taken so far.
/// Without a bundle every look-up gives none.
class LoadedAssetBundle : public Object {
  PARLOUR_CLASS(LoadedAssetBundle, Object, "LoadedAssetBundle");

  using AssetCallback = Callback<void(EngineObject*)>;

  LoadedAssetBundle(std::string path, bool asyncLoad) { Init(std::move(path), asyncLoad, nullptr); }

  void Init(std::string path, bool isAsync, Action whenLoaded);
  /// Whether it and all that it depends on have been loaded, successfully or not.
  bool IsLoadedAll();
  /// Whether an asynchronous load of it, or of something that it depends on, has yet to end: a record whose file is in
  /// has yet to take its bundle while what it depends on is loading.
  bool IsAwaitingLoads();
  /// The same for what it depends on alone.
  bool DependenciesAwaitLoads();
  // Both give up an asynchronous load that is running.
  void Reset();
  void UnloadAssetBundle(bool unloadAllLoadedObjects);

  virtual void LoadAllAssets() {}
  virtual Ref<EngineObject> GetAsset(const std::string& name, bool findIndependAssetBundles);
  virtual Ref<EngineObject> GetAsset(const std::string& name, bool findIndependAssetBundles, const TypeInfo& type);
  template <class T>
  Ref<T> GetAsset(const std::string& name, bool findIndependAssetBundles = false) {
    return Cast<T>(GetAsset(name, findIndependAssetBundles, TypeOf<T>()));
  }
  /// Searches no dependency and caches nothing. An asset that is missing or of another type gives no callback.
  virtual void GetAssetAsync(const std::string& name, bool findIndependAssetBundles, AssetCallback callback,
                             const TypeInfo& type);
  /// The same, but the callback always comes: with none when there is no such asset.
  void RequestAsset(const std::string& name, const TypeInfo& type, AssetCallback callback);

  /// Marks it loaded, with the bundle of `runningLoad` if there is one, which is waited for.
  void FinishLoad();
  /// Does so wherever a load is running, for it and for all that it depends on.
  void FinishRunningLoads();

  OptionalText assetBundleName;
  Ref<AssetBundle> assetBundle;
  OrderedMap<std::string, Ref<Sprite>> sprites;
  OrderedMap<std::string, Ref<EngineObject>> assetObjects;
  /// A slot may be empty.
  Absentable<std::vector<Ref<LoadedAssetBundle>>> dependAssetBundles;
  int referencedCount = 0;
  bool isLoaded = false;
  bool asyncLoad = false;
  /// Stays set after the load has ended.
  bool isAsyncLoading = false;
  bool loadedAssets = false;
  Ref<AssetBundleLoad> runningLoad;

  // These are kept for the scripts.
  Ref<SceneObject> cacheObject;
  OptionalText erroMsg;
  Action onLoaded;
  bool isStatic = false;
  Ref<AssetBundleLoad> assetBundleCreateRequest;
  Ref<AssetLoad> assetBundleRequest;

 protected:
  LoadedAssetBundle() = default;

 private:
  static Routine LoadAssetAsync(Ref<AssetLoad> load, AssetCallback callback);
  /// It and all that it depends on, each once.
  std::vector<LoadedAssetBundle*> Reachable();
  bool IsAwaitingOwnLoad() const { return isAsyncLoading && (!isLoaded || runningLoad); }
  Ref<EngineObject> Cached(const std::string& name) const;
  Ref<EngineObject> OwnSprite(const std::string& name);
  Ref<EngineObject> OwnAsset(const std::string& name, const TypeInfo& type);
  Ref<EngineObject> AskDependencies(const std::function<Ref<EngineObject>(LoadedAssetBundle&)>& ask);

  bool _askingDependencies = false;
};

/// A record that stands for no file and has no assets. Only scripts make one.
class SimulateLoadedAssetBundle final : public LoadedAssetBundle {
  PARLOUR_CLASS(SimulateLoadedAssetBundle, LoadedAssetBundle, "GameAsset.SimulateLoadedAssetBundle");

  SimulateLoadedAssetBundle(const Value& /*source*/, std::string path) { assetBundleName = std::move(path); }

  void LoadAllAssets() override { loadedAssets = true; }
  Ref<EngineObject> GetAsset(const std::string&, bool) override { return nullptr; }
  Ref<EngineObject> GetAsset(const std::string&, bool, const TypeInfo&) override { return nullptr; }
};

}  // namespace parlour
