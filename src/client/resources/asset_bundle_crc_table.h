#pragma once

#include "base/ordered_map.h"
#include "platform/assets/asset.h"

namespace parlour {

/// The CRC-32 of each bundle, by its path. The packer writes it as two parallel lists.
class AssetBundleCRCTable final : public DataAsset {
  PARLOUR_CLASS(AssetBundleCRCTable, DataAsset, "AssetBundleCRCTable");

  void OnLoaded() override;

  int version = 0;
  std::vector<std::string> keys;
  std::vector<uint32_t> values;
  OrderedMap<std::string, uint32_t> crcData;
};

}  // namespace parlour
