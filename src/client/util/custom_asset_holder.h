#pragma once

#include "platform/assets/asset.h"

namespace parlour::CustomAssetHolder {

class HolderData final : public Object {
  PARLOUR_CLASS(HolderData, Object, "CustomAssetHolder.HolderData");

  std::string key;
  Ref<EngineObject> asset;
};

/// Assets under keys, for the widgets.
class AssetData final : public DataAsset {
  PARLOUR_CLASS(AssetData, DataAsset, "CustomAssetHolder.AssetData");

  /// The first entry that matches, or null.
  HolderData* GetAssetByKey(std::string_view key) const;

  /// Entries are matched by their assets' own names instead of their keys.
  bool useAssetName = false;
  std::vector<Ref<HolderData>> assetList;
};

}  // namespace parlour::CustomAssetHolder
