#pragma once

#include "client/resources/loaded_asset_bundle.h"

namespace parlour {

class AssetBundleAsyncOperation : public AsyncOperation {
 public:
  const Ref<LoadedAssetBundle> loadedAssetBundle;

 protected:
  explicit AssetBundleAsyncOperation(LoadedAssetBundle& record) : loadedAssetBundle(&record) {}
};

/// Loads a record's file, and is done when the record and all that it depends on are loaded. A record whose load could
/// not start, or that is released meanwhile, ends up loaded without a bundle.
class LoadedAssetBundleAsyncOperation final : public AssetBundleAsyncOperation {
 public:
  explicit LoadedAssetBundleAsyncOperation(LoadedAssetBundle& record);

  bool IsDone() override;

 private:
  Ref<AssetBundleLoad> mAssetBundleCreateRequest;
  bool mAssetBundleAllLoaded = false;
};

}  // namespace parlour
