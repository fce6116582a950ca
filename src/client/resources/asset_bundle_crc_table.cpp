/*
 * Turns the saved lists of paths and checksums into a lookup map on loading.
 */
#include "client/resources/asset_bundle_crc_table.h"

namespace parlour {

void AssetBundleCRCTable::Describe(TypeBuilder<AssetBundleCRCTable, DataAsset>& type) {
  type.Field("version", &Self::version, kSaved)
      .Field("keys", &Self::keys, kSaved)
      .Field("values", &Self::values, kSaved);
}

void AssetBundleCRCTable::OnLoaded() {
  crcData.clear();
  // Surplus entries of the longer list are ignored; a repeated key keeps its last value.
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) crcData[keys[i]] = values[i];
}

}  // namespace parlour
