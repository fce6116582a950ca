/*
 * Loads a scene object from an asset bundle and puts one copy of it under the component's own
 * object. Waking or enabling leads to Begin, which loads at once or after a delay. Load then
 * reaches Copy directly or, when asynchronous, by way of the routine TakeFrom, and the
 * targetObject that Copy sets stops later starts.
 */
#include "client/ui/dynamic_template.h"

#include "client/resources/asset_bundle_manager.h"
#include "client/ui/component_util.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

constexpr float kShortestDelay = 0.0001f;

}  // namespace

void DynamicTemplate::Describe(TypeBuilder<DynamicTemplate, ScriptComponent>& type) {
  type.Field("assetBundlePath", &Self::assetBundlePath, kSaved | kScript)
      .Field("templateName", &Self::templateName, kSaved | kScript)
      .Field("delayLoadTime", &Self::delayLoadTime, kSaved | kScript)
      .Field("asyncLoad", &Self::asyncLoad, kSaved | kScript)
      .Field("awakeLoad", &Self::awakeLoad, kSaved | kScript)
      .Field("onLoaded", &Self::onLoaded, kScript)
      .Names("instance")
      .Field("targetObject", &Self::targetObject, kSaved | kScript);
}

void DynamicTemplate::Wake() {
  if (awakeLoad) Begin();
}

void DynamicTemplate::OnEnable() {
  if (!awakeLoad) Begin();
}

void DynamicTemplate::Begin() {
  // One that a script has just added names no bundle yet.
  if (targetObject || assetBundlePath.empty()) return;
  if (delayLoadTime > kShortestDelay) {
    StartRoutine(LoadLater());
  } else {
    Load();
  }
}

Routine DynamicTemplate::LoadLater() {
  // A delayed start ends here once Load has run, as the flag is not cleared again.
  if (mIsLoad) co_return;
  co_await Seconds(delayLoadTime);
  Load();
}

void DynamicTemplate::Load() {
  mIsLoad = true;
  AssetBundleManager& bundles = AssetBundleManager::instance();
  const std::string path = assetBundlePath;
  if (asyncLoad) {
    bundles.LoadAssetBundleAsync(path, templateName, [self = Ref(this)](LoadedAssetBundle* bundle) {
      // The routine runs on the world, not on this component, and holds its own references to the
      // bundle and the component.
      if (bundle) World::Current().StartRoutine(TakeFrom(bundle, self));
    });
  } else if (const Ref<LoadedAssetBundle> bundle = bundles.LoadAssetBundle(path)) {
    Copy(bundle->GetAsset<SceneObject>(templateName).Get());
  }
}

Routine DynamicTemplate::TakeFrom(Ref<LoadedAssetBundle> bundle, Ref<DynamicTemplate> self) {
  // Whoever did not start the bundle's load hears of it too early.
  while (bundle->IsAwaitingLoads()) co_await NextFrame();
  if (!self) co_return;
  const auto copy = [self](EngineObject* asset) {
    if (self) self->Copy(Cast<SceneObject>(asset));
  };
  bundle->GetAssetAsync(self->templateName, false, copy, TypeOf<SceneObject>());
}

void DynamicTemplate::Copy(SceneObject* original) {
  // Several loads can be under way at once, since targetObject is set only when a copy is made.
  // The first to arrive wins and the others are dropped.
  if (!original || targetObject || IsDestroyed()) return;
  targetObject = &ComponentUtil::InstantiateLocal(*original, &Owner());
  // A listener already finds the copy in targetObject.
  onLoaded(targetObject.Get());
}

}  // namespace parlour
