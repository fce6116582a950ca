#include "client/resources/loaded_asset_bundle.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"
#include "base/scoped_value.h"
#include "client/host/core/main_thread_dispatcher.h"

namespace parlour {

void LoadedAssetBundle::Describe(TypeBuilder<LoadedAssetBundle, Object>& type) {
  type.Constructor<std::string, bool>()
      .Names("path, asyncLoad")
      .Field("assetBundleName", &Self::assetBundleName, kScript)
      .Field("assetBundle", &Self::assetBundle, kScript)
      .Field("sprites", &Self::sprites, kScript)
      .Field("assetObjects", &Self::assetObjects, kScript)
      .Field("cacheObject", &Self::cacheObject, kScript)
      .Field("dependAssetBundles", &Self::dependAssetBundles, kScript)
      .Field("referencedCount", &Self::referencedCount, kScript)
      .Field("isLoaded", &Self::isLoaded, kScript)
      .Field("erroMsg", &Self::erroMsg, kScript)
      .Field("onLoaded", &Self::onLoaded, kScript)
      .Field("asyncLoad", &Self::asyncLoad, kScript)
      .Field("isAsyncLoading", &Self::isAsyncLoading, kScript)
      .Field("isStatic", &Self::isStatic, kScript)
      .Field("loadedAssets", &Self::loadedAssets, kScript)
      .Field("assetBundleCreateRequest", &Self::assetBundleCreateRequest, kScript)
      .Field("assetBundleRequest", &Self::assetBundleRequest, kScript)
      .Method("Init", &Self::Init)
      .Names("path, isAsync, whenLoaded")
      .Method("IsLoadedAll", &Self::IsLoadedAll)
      .Method("Reset", &Self::Reset)
      .Method("UnloadAssetBundle", &Self::UnloadAssetBundle)
      .Names("unloadAllLoadedObjects")
      .Method("LoadAllAssets", &Self::LoadAllAssets)
      .Method("GetAsset", [](Self& self, const std::string& name, bool search) { return self.GetAsset(name, search); })
      .Names("name, search")
      .Method("GetAsset", [](Self& self, const std::string& name, bool search,
                             const TypeInfo& kind) { return self.GetAsset(name, search, kind); })
      .Names("name, search, kind")
      .Method("GetAssetAsync", &Self::GetAssetAsync, Defaults(TypeOf<EngineObject>()))
      .Names("name, findIndependAssetBundles, callback(asset), type");
}

void LoadedAssetBundle::Init(std::string path, bool isAsync, Action whenLoaded) {
  assetBundleName = std::move(path);
  onLoaded = std::move(whenLoaded);
  asyncLoad = isAsync;
  referencedCount = 1;
  dependAssetBundles = {};
}

std::vector<LoadedAssetBundle*> LoadedAssetBundle::Reachable() {
  std::vector<LoadedAssetBundle*> records{this};
  for (size_t i = 0; i < records.size(); ++i) {
    for (const Ref<LoadedAssetBundle>& dependency : records[i]->dependAssetBundles.items) {
      if (dependency && !std::ranges::count(records, dependency.Get())) records.push_back(dependency.Get());
    }
  }
  return records;
}

bool LoadedAssetBundle::IsLoadedAll() { return std::ranges::all_of(Reachable(), &LoadedAssetBundle::isLoaded); }

bool LoadedAssetBundle::IsAwaitingLoads() { return std::ranges::any_of(Reachable(), &Self::IsAwaitingOwnLoad); }

bool LoadedAssetBundle::DependenciesAwaitLoads() {
  return std::ranges::any_of(Reachable() | std::views::drop(1), &Self::IsAwaitingOwnLoad);
}

void LoadedAssetBundle::FinishLoad() {
  isLoaded = true;
  const Ref<AssetBundleLoad> load = std::exchange(runningLoad, nullptr);
  if (load && !assetBundle) assetBundle = load->Bundle();
}

void LoadedAssetBundle::FinishRunningLoads() {
  for (LoadedAssetBundle* record : Reachable()) {
    if (record->isAsyncLoading) record->FinishLoad();
  }
}

void LoadedAssetBundle::Reset() {
  assetBundleName.reset();
  assetBundle = nullptr;
  sprites.clear();
  assetObjects.clear();
  cacheObject = nullptr;
  dependAssetBundles = {};
  referencedCount = 0;
  isLoaded = asyncLoad = isAsyncLoading = loadedAssets = false;
  erroMsg.reset();
  onLoaded = nullptr;
  assetBundleCreateRequest = runningLoad = nullptr;
}

void LoadedAssetBundle::UnloadAssetBundle(bool unloadAllLoadedObjects) {
  // Once the file is in, the bundle that waits for the dependencies is open.
  const Ref<AssetBundleLoad> load = std::exchange(runningLoad, nullptr);
  if (const Ref<AssetBundle> waiting = load && isLoaded ? load->Bundle() : nullptr)
    waiting->Unload(unloadAllLoadedObjects);
  if (assetBundle) assetBundle->Unload(unloadAllLoadedObjects);
}

Ref<EngineObject> LoadedAssetBundle::GetAsset(const std::string& name, bool findIndependAssetBundles) {
  if (!assetBundle) return nullptr;
  const Ref<EngineObject> asset = OwnAsset(name, TypeOf<EngineObject>());
  if (asset || !findIndependAssetBundles) return asset;
  return AskDependencies([&](LoadedAssetBundle& dependency) { return dependency.GetAsset(name, true); });
}

Ref<EngineObject> LoadedAssetBundle::GetAsset(const std::string& name, bool findIndependAssetBundles,
                                              const TypeInfo& type) {
  if (!assetBundle) return nullptr;
  LoadAllAssets();
  const Ref<EngineObject> asset = &type == &TypeOf<Sprite>() ? OwnSprite(name) : OwnAsset(name, type);
  if (asset || !findIndependAssetBundles) return asset;
  return AskDependencies([&](LoadedAssetBundle& dependency) { return dependency.GetAsset(name, true, type); });
}

Ref<EngineObject> LoadedAssetBundle::Cached(const std::string& name) const {
  const auto found = assetObjects.find(name);
  return found == assetObjects.end() ? nullptr : found->second;
}

Ref<EngineObject> LoadedAssetBundle::OwnSprite(const std::string& name) {
  if (sprites.empty()) {
    for (const Ref<EngineObject>& sprite : assetBundle->LoadAllAssets(TypeOf<Sprite>())) {
      sprites.try_emplace(sprite->Name(), Cast<Sprite>(sprite));
    }
  }
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

Ref<EngineObject> LoadedAssetBundle::OwnAsset(const std::string& name, const TypeInfo& type) {
  if (const Ref<EngineObject> cached = Cached(name)) return cached->Type().IsA(type) ? cached : nullptr;
  if (const Ref<EngineObject> asset = assetBundle->LoadAsset(name, type)) return assetObjects[name] = asset;
  if (const auto other = assetBundle->Contains(name) ? assetBundle->LoadAsset(name) : nullptr) {
    Log::Error("需要加载的【{}】类型与资源的类型【{}】不匹配！", type.Name(), other->Type().Name());
  }
  return nullptr;
}

Ref<EngineObject> LoadedAssetBundle::AskDependencies(const std::function<Ref<EngineObject>(LoadedAssetBundle&)>& ask) {
  // Scripts can make the dependencies lead in a circle.
  if (_askingDependencies) return nullptr;
  const NestingGuard nesting;
  const ScopedValue asking(_askingDependencies, true);
  for (const Ref<LoadedAssetBundle>& dependency : std::vector(dependAssetBundles.items)) {
    if (auto asset = dependency ? ask(*dependency) : nullptr) return asset;
  }
  return nullptr;
}

void LoadedAssetBundle::GetAssetAsync(const std::string& name, bool /*findIndependAssetBundles*/,
                                      AssetCallback callback, const TypeInfo& type) {
  if (!assetBundle) return callback(nullptr);
  RequestAsset(name, type, [callback](EngineObject* asset) {
    if (asset) callback(asset);
  });
}

void LoadedAssetBundle::RequestAsset(const std::string& name, const TypeInfo& type, AssetCallback callback) {
  if (!assetBundle) return callback(nullptr);
  if (const Ref<EngineObject> cached = Cached(name)) return callback(cached->Type().IsA(type) ? cached.Get() : nullptr);
  MainThreadDispatcher::instance().StartRoutine(LoadAssetAsync(assetBundle->LoadAssetAsync(name, type), callback));
}

Routine LoadedAssetBundle::LoadAssetAsync(Ref<AssetLoad> load, AssetCallback callback) {
  co_await load;
  callback(load->Result().Get());
}

void SimulateLoadedAssetBundle::Describe(TypeBuilder<SimulateLoadedAssetBundle, LoadedAssetBundle>& type) {
  type.Constructor<Value, std::string>().Names("source, path");
}

}  // namespace parlour
