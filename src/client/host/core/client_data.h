#pragma once

#include "platform/meta/describe.h"

namespace parlour::ClientData {

/// A login endpoint.
class ServerInfo final : public Object {
  PARLOUR_CLASS(ServerInfo, Object, "ClientData.ServerInfo");

  OptionalText uri;
  OptionalText ip;
  int port = 0;
  bool usesdk = false;
};

/// A group of servers, as the scripts keep it.
class ServerListInfo final : public Object {
  PARLOUR_CLASS(ServerListInfo, Object, "ClientData.ServerListInfo");

  std::string ToString() const override;

  OptionalText name;
  OptionalText serverpath;
  OptionalText socketinfo;
  OptionalText mj_proxy;
  OptionalText pk_proxy;
  bool usesdk = false;
};

}  // namespace parlour::ClientData
