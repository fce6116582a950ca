#pragma once

#include <deque>
#include <mutex>

#include "client/host/core/client_data.h"

namespace parlour {

/// The service's list of servers.
struct ServerList {
  struct ServerData {
    OptionalText name, socketinfo, mj_proxy, pk_proxy;
    std::vector<std::string> res;
    std::vector<Ref<ClientData::ServerInfo>> login;
  };

  /// Throws for a text that is not such a document.
  static ServerList Read(std::string_view json);

  std::vector<ServerData> serverlist;
};

/// Hands out the login endpoints of the server list one by one, its groups in random order.
class ServerListManager final : public Object {
  PARLOUR_CLASS(ServerListManager, Object, "ServerListManager");

  static ServerListManager& Instance();

  const std::string& ServerListRet() const { return _serverListRet; }
  /// Refills the endpoints. A text that cannot be read leaves none, and is thrown.
  void SetServerListRet(std::string text);
  /// Makes the next endpoint Const::ApiServerinfo. Always false.
  bool ChangeDomain();

  /// Runs once, at the dispatcher's next pass, when an endpoint is asked for and none is left.
  Action OnChangeServerList;

 private:
  std::string _serverListRet;
  ServerList ServerListData;
  std::deque<Ref<ClientData::ServerInfo>> DomainList;
  bool _signalled = false;
  std::mutex ChangeDomainLocker;
};

}  // namespace parlour
