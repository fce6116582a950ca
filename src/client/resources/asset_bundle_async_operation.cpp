#include "client/resources/asset_bundle_async_operation.h"

#include "client/resources/asset_bundle_manager.h"

namespace parlour {

LoadedAssetBundleAsyncOperation::LoadedAssetBundleAsyncOperation(LoadedAssetBundle& record)
    : AssetBundleAsyncOperation(record) {
  record.isAsyncLoading = true;
  record.isLoaded = false;
  mAssetBundleCreateRequest = AssetBundleManager::LoadAssetBundleFromFileAsync(record.assetBundleName.value_or(""));
  record.runningLoad = mAssetBundleCreateRequest;
}

bool LoadedAssetBundleAsyncOperation::IsDone() {
  LoadedAssetBundle& record = *loadedAssetBundle;
  // Asking a request opens its bundle, so one that the record has given up is left alone.
  if (record.runningLoad != mAssetBundleCreateRequest) mAssetBundleCreateRequest = nullptr;
  if (!mAssetBundleCreateRequest || mAssetBundleCreateRequest->IsDone()) record.isLoaded = true;
  // A load that was given up or that could not start counts as ended, so that a released dependency, which never
  // loads again, holds nothing up.
  mAssetBundleAllLoaded = record.isLoaded && !record.DependenciesAwaitLoads();
  if (!mAssetBundleAllLoaded) return false;
  record.FinishLoad();
  mAssetBundleCreateRequest = nullptr;
  return true;
}

}  // namespace parlour
