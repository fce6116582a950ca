#include "client/resources/resource_types.h"

#include "client/resources/asset_bundle_crc_table.h"
#include "client/resources/asset_bundle_manager.h"
#include "client/resources/async_file_util.h"
#include "client/resources/file_utility.h"
#include "client/resources/up_loader.h"

namespace parlour {

TypeList ResourceTypes() {
  return kTypeList<UpLoader, FileUtility, AssetBundleManager::Base, AssetBundleManager, AssetBundleCRCTable,
                   LoadedAssetBundle, SimulateLoadedAssetBundle, AsyncFileOperationData, AsyncFileUtil>;
}

}  // namespace parlour
