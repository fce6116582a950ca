/*
 * Offers scripts and C++ the assets of one named bundle, and puts the loading priority and the
 * sweep of unused assets beside them for scripts.
 */
#include "platform/assets/resources.h"

#include "platform/assets/loading_priority.h"
#include "platform/assets/unused_assets.h"

namespace parlour {

void Resources::Describe(TypeBuilder<Resources>& type) {
  type.Static(
          "Load", [](const std::string& path, const TypeInfo& kind) { return Load(path, kind); },
          Defaults(TypeOf<EngineObject>()))
      .Names("path, type")
      .StaticField("loadingPriority", &loadingPriority)
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);
}

Ref<EngineObject> Resources::Load(const std::string& path, const TypeInfo& type) {
  // Looked up on each call; while the bundle is not open, the result is null and not an error.
  AssetBundle* bundle = AssetBundle::FindOpen(kBundleName);
  return bundle ? bundle->LoadAsset(path, type) : nullptr;
}

}  // namespace parlour
