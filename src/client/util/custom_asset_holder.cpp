/*
 * Looks up an asset entry by a linear walk over the list, and registers the entries' fields as
 * saved and open to scripts.
 */
#include "client/util/custom_asset_holder.h"

namespace parlour::CustomAssetHolder {

void HolderData::Describe(TypeBuilder<HolderData, Object>& type) {
  type.Field("key", &Self::key, kSaved | kScript).Field("asset", &Self::asset, kSaved | kScript);
}

void AssetData::Describe(TypeBuilder<AssetData, DataAsset>& type) {
  type.Field("useAssetName", &Self::useAssetName, kSaved | kScript)
      .Field("assetList", &Self::assetList, kSaved | kScript)
      .Method("GetAssetByKey", &Self::GetAssetByKey)
      .Names("key");
}

HolderData* AssetData::GetAssetByKey(std::string_view key) const {
  for (const Ref<HolderData>& entry : assetList) {
    // Empty entries are skipped, and in name mode those without an asset too. With duplicates the
    // earlier entry wins, so the list's order matters.
    if (entry && (useAssetName ? entry->asset && entry->asset->Name() == key : entry->key == key)) return entry.Get();
  }
  return nullptr;
}

}  // namespace parlour::CustomAssetHolder
