/*
 * Names the platform's asset, bundle and loading types in one TypeList, the base classes Asset and
 * DataAsset included.
 */
#include "platform/assets/asset_types.h"

#include "platform/assets/asset_loads.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/loading_priority.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"

namespace parlour {

TypeList AssetTypes() {
  return kTypeList<Asset, DataAsset, TextAsset, AssetBundle, AssetBundleLoad, AssetLoad, BundleManifest, Resources,
                   ThreadPriority>;
}

}  // namespace parlour
