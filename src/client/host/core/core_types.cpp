/*
 * Gathers types of the host core in one list for registration, with GameConfigProject::Base ahead
 * of the class derived from it.
 */
#include "client/host/core/core_types.h"

#include "client/host/core/const.h"
#include "client/host/core/game_config_project.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/host/core/server_list_manager.h"

namespace parlour {

TypeList CoreTypes() {
  return kTypeList<Const, ClientData::ServerInfo, ClientData::ServerListInfo, GameConfigProject::Base,
                   GameConfigProject, MainThreadDispatcher, ServerListManager>;
}

}  // namespace parlour
