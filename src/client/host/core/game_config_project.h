#pragma once

#include <map>

#include "client/host/core/singletons.h"

namespace parlour {

class GameConfigNet final : public Object {
  PARLOUR_CLASS(GameConfigNet, Object, "GameConfigNet");

  enum class IPAdress { Userdefined, Test, Production, End };

  std::map<IPAdress, std::string> httpIpDatas{{IPAdress::Test, "test"}, {IPAdress::Production, "api"}};
  IPAdress ipAdressType = IPAdress::Userdefined;
  OptionalText httpApiUrl;
};

PARLOUR_ENUM(GameConfigNet::IPAdress, "GameConfigNet.IPAdress", {"Userdefined", Userdefined}, {"Test", Test},
             {"Production", Production}, {"End", End});

/// The start scene's configuration. A build setting goes before the scene's value of the same name.
class GameConfigProject final
    : public SceneSingletonProject<GameConfigProject, "SceneSingletonProject_GameConfigProject"> {
  PARLOUR_CLASS(GameConfigProject, SceneSingletonProject, "GameConfigProject");

  void SetIPAdress(GameConfigNet::IPAdress type);

  /// The file-operation thread, which lies above this class.
  static inline std::function<Ref<Object>()> takeFinishedFileOperation;
  static inline std::function<void()> endFileOperations;

  bool netClientStateLogShow = false;
  bool netLogSendServerShow = false;
  bool netTransferDataShow = false;
  bool commonLogShow = false;
  bool warningLogShow = false;
  bool errorLogShow = false;
  Ref<GameConfigNet> net = New<GameConfigNet>();
  bool developmentMode = false;
  /// The start module is not run.
  bool testView = false;
  bool isIosEnterprise = false;
  OptionalText channel = "";
  OptionalText showPackage = "all";
  OptionalText customData = "";
  /// Bundles are stored under their EncryptedFilePath.
  bool assetBundleFilePathEncrypt = false;
  /// Packaged scripts are encoded.
  bool luaScriptProcess = true;
  /// 1: downloaded scripts first, then packaged ones.
  int assetLoadType = 0;
  /// Given one finished file operation a frame. Without it they are dropped.
  Ref<Function> asyncFileOperationCallback;

 private:
  void OnAwake() override;
  void Update() override;
  void OnQuit() override;
};

class DataConfigProject {
 public:
  /// "Android", "IOS", "Windows" or "OSX"; none on any other platform.
  static OptionalText platform();
};

}  // namespace parlour
