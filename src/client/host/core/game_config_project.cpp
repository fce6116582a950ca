/*
 * Holds the project's switches and its choice of API address, and passes finished file operations
 * to the scripts. OnAwake fills in the build settings and then derives the address. Afterwards
 * Update polls for results each frame, and OnQuit ends the file operations. The file work is
 * reached only through function hooks, and an unset hook is simply skipped.
 */
#include "client/host/core/game_config_project.h"

#include "platform/device/application.h"
#include "platform/device/build_settings.h"

namespace parlour {

void GameConfigNet::Describe(TypeBuilder<GameConfigNet, Object>& type) {
  type.Field("httpIpDatas", &GameConfigNet::httpIpDatas, kScript)
      .Field("ipAdressType", &GameConfigNet::ipAdressType, kSaved | kScript)
      .Field("httpApiUrl", &GameConfigNet::httpApiUrl, kSaved | kScript);
}

void GameConfigProject::Describe(TypeBuilder<GameConfigProject, SceneSingletonProject>& type) {
  type.Field("netClientStateLogShow", &Self::netClientStateLogShow, kSaved | kScript)
      .Field("netLogSendServerShow", &Self::netLogSendServerShow, kSaved | kScript)
      .Field("netTransferDataShow", &Self::netTransferDataShow, kSaved | kScript)
      .Field("commonLogShow", &Self::commonLogShow, kSaved | kScript)
      .Field("warningLogShow", &Self::warningLogShow, kSaved | kScript)
      .Field("errorLogShow", &Self::errorLogShow, kSaved | kScript)
      .Field("net", &Self::net, kSaved | kScript)
      .Field("developmentMode", &Self::developmentMode, kSaved | kScript)
      .Field("testView", &Self::testView, kSaved | kScript)
      .Field("isIosEnterprise", &Self::isIosEnterprise, kSaved | kScript)
      .Field("channel", &Self::channel, kSaved | kScript)
      .Field("showPackage", &Self::showPackage, kSaved | kScript)
      .Field("customData", &Self::customData, kSaved | kScript)
      .Field("assetBundleFilePathEncrypt", &Self::assetBundleFilePathEncrypt, kSaved | kScript)
      .Field("luaScriptProcess", &Self::luaScriptProcess, kSaved | kScript)
      .Field("assetLoadType", &Self::assetLoadType, kSaved | kScript)
      .Field("asyncFileOperationCallback", &Self::asyncFileOperationCallback, kScript)
      .Property("httpApiUrl", [](const Self& self) { return self.net->httpApiUrl; })
      .Property("ipAdressType", [](const Self& self) { return self.net->ipAdressType; })
      .Method("SetIPAdress", &Self::SetIPAdress)
      .Names("type");
}

// Keeps the address and the type in step. A type with no entry in httpIpDatas is still stored, but
// leaves the address absent.
void GameConfigProject::SetIPAdress(GameConfigNet::IPAdress type) {
  const auto found = net->httpIpDatas.find(type);
  net->httpApiUrl = found == net->httpIpDatas.end() ? std::nullopt : OptionalText(found->second);
  net->ipAdressType = type;
}

// The settings come first because they may change the type from which the address is then looked
// up. This also replaces a saved httpApiUrl.
void GameConfigProject::OnAwake() {
  BuildSettings::Fill(Type(), this);
  SetIPAdress(net->ipAdressType);
}

// Hands over at most one operation a frame, so five that finish together take five frames. A
// result is taken even when no callback is set, and is then dropped.
void GameConfigProject::Update() {
  const Ref<Object> finished = takeFinishedFileOperation ? takeFinishedFileOperation() : nullptr;
  if (finished && asyncFileOperationCallback) asyncFileOperationCallback->Call(finished);
}

void GameConfigProject::OnQuit() {
  if (endFileOperations) endFileOperations();
}

// Passes on only the four names listed here; for any other platform the result is absent.
OptionalText DataConfigProject::platform() {
  const std::string name = Application::Platform();
  const bool isKnown = name == "Android" || name == "IOS" || name == "Windows" || name == "OSX";
  return isKnown ? OptionalText(name) : std::nullopt;
}

}  // namespace parlour
