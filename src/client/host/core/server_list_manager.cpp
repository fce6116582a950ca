#include "client/host/core/server_list_manager.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "client/host/core/const.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

Ref<ClientData::ServerInfo> ReadEndpoint(const Json& json) {
  const auto endpoint = New<ClientData::ServerInfo>();
  ReadKey(json, "uri", endpoint->uri);
  ReadKey(json, "ip", endpoint->ip);
  ReadKey(json, "port", endpoint->port);
  ReadKey(json, "usesdk", endpoint->usesdk);
  return endpoint;
}

ServerList::ServerData ReadGroup(const Json& json) {
  ServerList::ServerData group;
  ReadKey(json, "name", group.name);
  ReadKey(json, "socketinfo", group.socketinfo);
  ReadKey(json, "mj_proxy", group.mj_proxy);
  ReadKey(json, "pk_proxy", group.pk_proxy);
  ReadKey(json, "res", group.res);
  for (const Json& endpoint : ElementsAt(json, "login")) group.login.push_back(ReadEndpoint(endpoint));
  return group;
}

Routine TellOfTheEnd(Ref<ServerListManager> manager) {
  manager->OnChangeServerList();
  co_await NextFrame();
}

}  // namespace

ServerList ServerList::Read(std::string_view json) {
  const Json document = ParseJson(json);
  ServerList list;
  for (const Json& group : ElementsAt(document, "serverlist")) list.serverlist.push_back(ReadGroup(group));
  return list;
}

void ServerListManager::Describe(TypeBuilder<ServerListManager, Object>& type) {
  type.StaticProperty("Instance", &Instance)
      .Property("ServerListRet", &Self::ServerListRet, &Self::SetServerListRet, kScript)
      .Field("OnChangeServerList", &Self::OnChangeServerList, kScript)
      .Method("ChangeDomain", &Self::ChangeDomain);
}

ServerListManager& ServerListManager::Instance() {
  static const auto instance = New<ServerListManager>();
  return *instance;
}

void ServerListManager::SetServerListRet(std::string text) {
  const std::lock_guard lock(ChangeDomainLocker);
  _serverListRet = std::move(text);
  DomainList.clear();
  ServerListData = ServerList::Read(_serverListRet);

  auto groups = ServerListData.serverlist;
  std::ranges::shuffle(groups, std::mt19937_64(std::chrono::system_clock::now().time_since_epoch().count()));
  for (const auto& group : groups) DomainList.insert(DomainList.end(), group.login.begin(), group.login.end());
  _signalled = false;
}

bool ServerListManager::ChangeDomain() {
  const std::lock_guard lock(ChangeDomainLocker);
  if (!DomainList.empty()) {
    Const::ApiServerinfo = DomainList.front();
    DomainList.pop_front();
  } else if (!std::exchange(_signalled, true)) {
    MainThreadDispatcher::AddRoutine(TellOfTheEnd(this));
  }
  return false;
}

}  // namespace parlour
