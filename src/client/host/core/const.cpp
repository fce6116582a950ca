/*
 * Opens the shared configuration to the scripts and holds the few members that compute something.
 * ApplyBuildSettings has to run first, since it builds the web addresses and fills the server list
 * that the SERVER_INFO_PATH members walk through. Everything is static state without locks, so the
 * calls must stay on one thread. Some reads have effects: both server path properties move a
 * shared cursor, and UrlQuestAddVersin writes to the preferences.
 */
#include "client/host/core/const.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/device/build_settings.h"
#include "platform/device/preferences.h"

namespace parlour {

void Const::Describe(TypeBuilder<Const>& type) {
  type.StaticField("Version", &Version)
      .StaticField("AppStroeVersion", &AppStroeVersion)
      .StaticField("Serverstats", &Serverstats)
      .StaticField("IdentifierForVendor", &IdentifierForVendor)
      .StaticField("IpAddress", &IpAddress)
      .StaticField("Port", &Port)
      .StaticField("roomId", &roomId)
      .StaticField("roomnumber", &roomnumber)
      .StaticField("gameType", &gameType)
      .StaticField("playercount", &playercount)
      .StaticField("Username", &Username)
      .StaticField("Access_Token", &Access_Token)
      .StaticField("WXAppID", &WXAppID)
      .StaticField("GVoiceAppID", &GVoiceAppID)
      .StaticField("GVoiceAppKey", &GVoiceAppKey)
      .StaticField("ShowMicInFastRoom", &ShowMicInFastRoom)
      .StaticField("IsHomeAdShowed", &IsHomeAdShowed)
      .StaticField("HasClubID", &HasClubID)
      .StaticField("IsShowTileWall", &IsShowTileWall)
      .StaticField("IsShowCCHTileWall", &IsShowCCHTileWall)
      .StaticField("IsNewShowTileWall", &IsNewShowTileWall)
      .StaticField("IsNewShowCCHTileWall", &IsNewShowCCHTileWall)
      .StaticField("IsChiPengGangDirection", &IsChiPengGangDirection)
      .StaticField("IsTingTip", &IsTingTip)
      .StaticField("IsChaPaiAnimation", &IsChaPaiAnimation)
      .StaticField("IsWuHuaFangYan", &IsWuHuaFangYan)
      .StaticField("IsInTeaHousePanel", &IsInTeaHousePanel)
      .StaticField("IsDiuDaoJuShow", &IsDiuDaoJuShow)
      .StaticField("IsNewCard", &IsNewCard)
      .StaticField("TileColor", &TileColor)
      .StaticField("IsCompletePackage", &IsCompletePackage)
      .StaticField("AutoPlay", &AutoPlay)
      .StaticField("IsDebug", &IsDebug)
      .StaticField("Server_INFO_List_URL", &Server_INFO_List_URL)
      .StaticField("serverListInfoList", &serverListInfoList)
      .StaticField("currentServerListInfo", &currentServerListInfo)
      .StaticField("IsTest", &IsTest)
      .StaticField("bUseTaiji", &bUseTaiji)
      .StaticField("p_SERVER_INFO_PATH", &p_SERVER_INFO_PATH)
      .StaticField("LoginSocketPort", &LoginSocketPort)
      .StaticField("ApiServerinfo", &ApiServerinfo)
      .StaticField("LuagueServerinfo", &LuagueServerinfo)
      .StaticField("GameServerinfo", &GameServerinfo)
      .StaticField("WebApiDomain", &WebApiDomain)
      .StaticField("WebApiReviewLogDomain", &WebApiReviewLogDomain)
      .StaticField("LoginSocketDomain", &LoginSocketDomain)
      .StaticField("WebApiClientId", &WebApiClientId)
      .StaticField("WebApiAppKey", &WebApiAppKey)
      .StaticField("WebFullPath", &WebFullPath)
      .StaticField("ProxyDomain", &ProxyDomain)
      .StaticField("mConfig", &mConfig)
      .StaticField("ClientIpCarriers", &ClientIpCarriers)
      .StaticField("WechatShareUrl", &WechatShareUrl)
      .StaticField("WechatJoinRoomUrl", &WechatJoinRoomUrl)
      .StaticField("TileMapping", &TileMapping)
      .StaticField("TileNameCodeMapping", &TileNameCodeMapping)
      .StaticField("TileCodeNameMapping", &TileCodeNameMapping)
      .StaticField("ScreenScale", &ScreenScale)
      .StaticField("TileCountOfModel", &TileCountOfModel)
      .StaticField("NET_MAX_PACKAGE", &NET_MAX_PACKAGE)
      .StaticField("Ip138Token", &Ip138Token)
      .StaticField("ShareMomentsCallback", &ShareMomentsCallback)
      .StaticField("ShareMomentsCallbackByMatch", &ShareMomentsCallbackByMatch)
      .StaticField("IsAutoJoinRoom", &IsAutoJoinRoom)
      .StaticField("LoginType", &LoginType)
      .StaticField("TeaHouseJoinOperation", &TeaHouseJoinOperation)
      .StaticField("persistentDataPath", &persistentDataPath)
      .StaticField("dataPath", &dataPath)
      .StaticField("AppType", &AppType)
      .StaticProperty("HandCardPath", &HandCardPath)
      .StaticProperty("SERVER_INFO_PATH", &SERVER_INFO_PATH)
      .StaticProperty("SERVER_INFO_PATH_NEXT", &SERVER_INFO_PATH_NEXT)
      .StaticProperty("ClientIp", &ClientIp, &SetClientIp)
      .StaticProperty("UrlQuestAddVersin", &UrlQuestAddVersin)
      .Static("SetServerInfo", &SetServerInfo)
      .Names("position, address")
      .Static("GetServerCount", &GetServerCount)
      .Static("GetWebApiHost", &GetWebApiHost)
      .Static("SetClientIpIntener", &SetClientIpIntener)
      .Names("address");
}

void Const::ApplyBuildSettings() {
  // Puts the scheme and a path around a host name from the build settings. An empty path leaves
  // the bare address.
  const auto address = [](std::string_view host, const char* rest) {
    return "http://" + BuildSettings::Get(host) + rest;
  };
  Server_INFO_List_URL = address("downloadHost", "/res/serverlist/sl/f_sl.json");
  WebApiDomain = address("webApiHost", "");
  WebApiReviewLogDomain = address("logHost", ":8081/log/");
  WebFullPath = address("apiHost", "");
  // Unlike the others, this one is host and port with no scheme in front.
  ProxyDomain = BuildSettings::Get("proxyHost") + ":20104";
  WechatShareUrl = address("sharePageHost", "/mj/mjm.html");
  WechatJoinRoomUrl = address("sharePageHost", "/mj/launcher.html?roomnumber=");
  // Its place matters: anything it sets on these fields overrides the addresses composed above,
  // and is in time for the list below to copy.
  BuildSettings::Fill(TypeOf<Const>());
  // Three equal entries, so a caller that asks for the next address gets the same one again until
  // SetServerInfo or a script changes an entry.
  p_SERVER_INFO_PATH.assign(3, Server_INFO_List_URL);
}

// Puts the cursor before the start, so the increment in SERVER_INFO_PATH_NEXT lands on 0. Reading
// it therefore restarts the round for every caller.
OptionalText Const::SERVER_INFO_PATH() {
  _serverListCursor = -1;
  return SERVER_INFO_PATH_NEXT();
}

// With three entries the reads give 0, 1, 2 and then 0 again. The comparison also brings the
// cursor back if the list has become shorter since the last read.
OptionalText Const::SERVER_INFO_PATH_NEXT() {
  if (++_serverListCursor >= std::ssize(p_SERVER_INFO_PATH)) _serverListCursor = 0;
  // The wrap gives 0 for an empty list too, which is no valid index; the check is for that case.
  return p_SERVER_INFO_PATH[CheckIndex(_serverListCursor, GetServerCount())];
}

// Replaces an existing entry and never lengthens the list. The cursor stays where it is.
void Const::SetServerInfo(int position, OptionalText address) {
  p_SERVER_INFO_PATH[CheckIndex(position, GetServerCount())] = std::move(address);
}

// Gives the host without scheme and port: from "host:8080" comes "host". An address without a port
// gives an empty text.
std::string Const::GetWebApiHost() {
  // The scheme has to go first, or its own colon would be taken for the one before the port.
  const std::string domain = ReplaceAll(WebApiDomain.value_or(""), "http://", "");
  const size_t port = domain.rfind(':');
  return port == domain.npos ? "" : ReplaceAll(domain.substr(0, port), ":", "");
}

// The new address is stored last. If the lookup throws, the old one stays, and setting the same
// address again repeats the lookup.
void Const::SetClientIp(OptionalText address) {
  // An unchanged address returns here and is spared the blocking lookup. An absent address counts
  // as different from an empty one.
  if (address == _clientIp) return;
  const std::string answer = lookUpCarrier ? lookUpCarrier(address.value_or("")) : "";
  auto parts = Split(answer, '\t');
  // Empty parts go, so that doubled tabs do not shift the positions: "a", two tabs and "b" leave
  // "b" as the second part.
  std::erase(parts, "");
  // A shorter answer, or no lookup function at all, leaves the carrier of the earlier address in
  // place.
  if (parts.size() >= 2) ClientIpCarriers = parts[1];
  _clientIp = std::move(address);
}

int Const::UrlQuestAddVersin() {
  const std::string key = "UrlQuestAddVersin";
  // Adding as unsigned avoids signed overflow, which is undefined: after 2147483647 comes
  // -2147483648.
  Preferences::SetInt(key, static_cast<int>(static_cast<unsigned>(Preferences::GetInt(key)) + 1));
  return Preferences::GetInt(key);
}

}  // namespace parlour
