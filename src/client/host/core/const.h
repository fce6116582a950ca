/*
 * Holds process-wide settings and session state as static members that host code and scripts read
 * and write directly. The initial values stand until ApplyBuildSettings, a script or host code
 * replaces them; several addresses have no value at all before that call. A new field reaches the
 * scripts only when Describe in const.cpp names it too. Members with logic behind them are offered
 * as functions, and only the list cursor and the client address are private.
 */
#pragma once

#include <map>

#include "client/host/core/client_data.h"
#include "platform/scene/scene_object.h"

namespace parlour {

/// The configuration that the host and the scripts share. It lasts for the process; main thread only.
class Const {
  PARLOUR_STATIC_CLASS(Const, "Const");

  /// Fills in the addresses, identifiers and tokens of this build. Comes once, before anything reads them.
  static void ApplyBuildSettings();

  // Worked out anew at each read, so a change of IsNewCard shows at once.
  static std::string HandCardPath() { return IsNewCard ? "2DTilesNew" : "2DTiles"; }
  /// The first address of the server list, and each time the one after.
  static OptionalText SERVER_INFO_PATH();
  // Moves the shared cursor on by one and goes back to the first entry after the last.
  static OptionalText SERVER_INFO_PATH_NEXT();
  // The position must be below GetServerCount.
  static void SetServerInfo(int position, OptionalText address);
  static size_t GetServerCount() { return p_SERVER_INFO_PATH.size(); }
  static std::string GetWebApiHost();

  static const OptionalText& ClientIp() { return _clientIp; }
  /// Looks the carrier of a new address up, which blocks for up to 2 seconds.
  static void SetClientIp(OptionalText address);
  // Stores the address without a lookup and leaves ClientIpCarriers alone. A later SetClientIp
  // with the same address then finds no change and looks nothing up either.
  static void SetClientIpIntener(OptionalText address) { _clientIp = std::move(address); }
  /// Goes up by one with every read, from run to run.
  static int UrlQuestAddVersin();

  /// Asks the geolocation service, which lies above this class.
  static inline std::function<std::string(const std::string& address)> lookUpCarrier;

  // A plain default, like the others below; BuildSettings::Fill runs over this type and may set
  // another value.
  static inline OptionalText Version = "1.1.9";
  static inline bool AppStroeVersion = true;
  static inline bool Serverstats = false;
  static inline OptionalText IdentifierForVendor = "";
  static inline OptionalText IpAddress = "";
  static inline int Port = 12298;
  static inline int roomId = -1;
  static inline int roomnumber = -1;
  static inline int gameType = 0;
  static inline int playercount = 0;
  static inline OptionalText Username = "";
  static inline OptionalText Access_Token = "";
  static inline OptionalText WXAppID = "";
  static inline OptionalText GVoiceAppID = "";
  static inline OptionalText GVoiceAppKey = "";
  static inline bool ShowMicInFastRoom = false;
  static inline bool IsHomeAdShowed = false;
  static inline OptionalText HasClubID = "";
  static inline bool IsShowTileWall = false;
  static inline bool IsShowCCHTileWall = false;
  static inline bool IsNewShowTileWall = true;
  static inline bool IsNewShowCCHTileWall = true;
  static inline bool IsChiPengGangDirection = false;
  static inline bool IsTingTip = false;
  static inline bool IsChaPaiAnimation = false;
  static inline bool IsWuHuaFangYan = true;
  static inline bool IsInTeaHousePanel = false;
  static inline bool IsDiuDaoJuShow = false;
  static inline bool IsNewCard = false;
  static inline int TileColor = 0;
  static inline bool IsCompletePackage = true;
  static inline bool AutoPlay = false;
  static inline bool IsDebug = false;
  // Absent until ApplyBuildSettings, which also copies it into each entry of p_SERVER_INFO_PATH.
  static inline OptionalText Server_INFO_List_URL;
  static inline Absentable<std::vector<Ref<ClientData::ServerListInfo>>> serverListInfoList;
  static inline Ref<ClientData::ServerListInfo> currentServerListInfo;
  static inline bool IsTest = true;
  static inline bool bUseTaiji = false;
  // Empty until ApplyBuildSettings gives it three entries. Scripts can reach the list itself, so
  // its length is not fixed.
  static inline std::vector<OptionalText> p_SERVER_INFO_PATH;
  static inline int LoginSocketPort = 21014;
  static inline Ref<ClientData::ServerInfo> ApiServerinfo;
  static inline Ref<ClientData::ServerInfo> LuagueServerinfo;
  static inline Ref<ClientData::ServerInfo> GameServerinfo;
  // Scheme, host and perhaps a port; GetWebApiHost takes the host out of it.
  static inline OptionalText WebApiDomain;
  static inline OptionalText WebApiReviewLogDomain;
  static inline OptionalText LoginSocketDomain = "";
  static inline OptionalText WebApiClientId = "";
  static inline OptionalText WebApiAppKey = "";
  static inline OptionalText WebFullPath;
  static inline OptionalText ProxyDomain;
  static inline OptionalText mConfig = "1";
  // Written by SetClientIp when the lookup's answer has at least two parts; otherwise it keeps its
  // last value.
  static inline OptionalText ClientIpCarriers = "";
  static inline OptionalText WechatShareUrl;
  static inline OptionalText WechatJoinRoomUrl;
  // The references stay for the life of the process unless entries are removed.
  static inline std::map<std::string, Ref<SceneObject>> TileMapping;
  static inline std::map<std::string, std::string> TileNameCodeMapping;
  static inline std::map<std::string, std::string> TileCodeNameMapping;
  static inline float ScreenScale = 1;
  static inline int TileCountOfModel = 136;
  static inline int NET_MAX_PACKAGE = 51200;
  static inline OptionalText Ip138Token = "";
  static inline Action ShareMomentsCallback;
  static inline Action ShareMomentsCallbackByMatch;
  static inline bool IsAutoJoinRoom = false;
  static inline int LoginType = 0;
  static inline bool TeaHouseJoinOperation = false;
  static inline OptionalText persistentDataPath = "";
  static inline OptionalText dataPath = "";
  static inline int AppType = 1;

 private:
  // The entry given out last. At -1 none has been, and the next read gives entry 0.
  static inline int _serverListCursor = -1;
  // Starts empty, not absent, so setting an empty address at the start counts as no change.
  static inline OptionalText _clientIp = "";
};

}  // namespace parlour
