#include "client/host/startup/client.h"

#include "client/game/game_types.h"
#include "client/host/core/const.h"
#include "client/host/core/core_types.h"
#include "client/host/core/game_config_project.h"
#include "client/host/startup/component_cache_lists.h"
#include "client/host/startup/game_init.h"
#include "client/host/startup/lua_helper.h"
#include "client/net/net_types.h"
#include "client/resources/async_file_util.h"
#include "client/resources/resource_types.h"
#include "client/services/customer_util.h"
#include "client/services/service_types.h"
#include "client/services/verified_mgr.h"
#include "client/ui/lists/list_types.h"
#include "client/ui/text/emoji_util.h"
#include "client/ui/text/ui_text_types.h"
#include "client/ui/ui_types.h"
#include "client/ui/widget_types.h"
#include "client/util/security_utils.h"
#include "client/util/util_types.h"
#include "platform/device/build_settings.h"

namespace parlour {

void AddClientTypes() {
  AddComponentCacheLists();
  TypeCatalog::Add(CoreTypes());
  TypeCatalog::Add(NetTypes());
  TypeCatalog::Add(UtilTypes());
  TypeCatalog::Add(ResourceTypes());
  TypeCatalog::Add(UiTypes());
  TypeCatalog::Add(WidgetTypes());
  TypeCatalog::Add(UiTextTypes());
  TypeCatalog::Add(ListTypes());
  TypeCatalog::Add(GameTypes());
  TypeCatalog::Add(ServiceTypes());
  TypeCatalog::Add(kTypeList<GameInit, LuaHelper, CMasterTool>);
}

void PrepareClient() {
  Const::ApplyBuildSettings();
  BuildSettings::Fill(TypeOf<VerifiedMgr>());
  Const::lookUpCarrier = SecurityUtils::GetIpAndCarrier;
  EmojiUtil::askScripts = CustomerUtil::EmojiEventInvoke;
  GameConfigProject::takeFinishedFileOperation = AsyncFileUtil::GetFinishedAsyncFileOperationData;
  GameConfigProject::endFileOperations = AsyncFileUtil::EndAfterQueue;
}

}  // namespace parlour
