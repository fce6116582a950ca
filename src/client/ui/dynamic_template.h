#pragma once

#include "client/resources/loaded_asset_bundle.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Copies a template of a bundle under its object, when that wakes or whenever the component is enabled. The bundle is
/// not released.
class DynamicTemplate final : public ScriptComponent {
  PARLOUR_CLASS(DynamicTemplate, ScriptComponent, "DynamicTemplate");

  std::string assetBundlePath;
  std::string templateName;
  float delayLoadTime = 0;
  bool asyncLoad = false;
  bool awakeLoad = false;
  Callback<void(SceneObject*)> onLoaded;
  /// The copy. While it is set nothing is loaded.
  Ref<SceneObject> targetObject;

 private:
  void Wake() override;
  void OnEnable() override;

  void Begin();
  Routine LoadLater();
  void Load();
  static Routine TakeFrom(Ref<LoadedAssetBundle> bundle, Ref<DynamicTemplate> self);
  void Copy(SceneObject* original);

  bool mIsLoad = false;
};

}  // namespace parlour
