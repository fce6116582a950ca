/*
 * Describes the two server records to the type system, so that scripts can create them and reach
 * their fields.
 */
#include "client/host/core/client_data.h"

namespace parlour::ClientData {

void ServerInfo::Describe(TypeBuilder<ServerInfo, Object>& type) {
  type.Constructor<>()
      .Field("uri", &ServerInfo::uri, kScript)
      .Field("ip", &ServerInfo::ip, kScript)
      .Field("port", &ServerInfo::port, kScript)
      .Field("usesdk", &ServerInfo::usesdk, kScript);
}

void ServerListInfo::Describe(TypeBuilder<ServerListInfo, Object>& type) {
  type.Constructor<>()
      .Field("name", &ServerListInfo::name, kScript)
      .Field("serverpath", &ServerListInfo::serverpath, kScript)
      .Field("socketinfo", &ServerListInfo::socketinfo, kScript)
      .Field("mj_proxy", &ServerListInfo::mj_proxy, kScript)
      .Field("pk_proxy", &ServerListInfo::pk_proxy, kScript)
      .Field("usesdk", &ServerListInfo::usesdk, kScript);
}

// Text on one line for people to read: name, lobby, tea house, mahjong and card addresses. An
// absent text appears as an empty one, since the fields may hold no value, and usesdk is left out.
std::string ServerListInfo::ToString() const {
  return fmt::format("名字: {}  大厅: {}  茶楼: {}  麻将: {}  纸牌: {}", name.value_or(""), serverpath.value_or(""),
                     socketinfo.value_or(""), mj_proxy.value_or(""), pk_proxy.value_or(""));
}

}  // namespace parlour::ClientData
