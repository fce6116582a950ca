#pragma once

#include "client/host/startup/start_config.h"
#include "client/resources/download_panel.h"
#include "client/resources/up_loader.h"
#include "client/util/timer222.h"
#include "platform/motion/animation_curve.h"
#include "platform/script/script_client.h"

namespace parlour {

enum class ServerType : uint8_t { outnet };
PARLOUR_ENUM(ServerType, "ServerType", {"outnet", outnet});

/// The start-up component, and the spine of the client. It fetches the start configuration, applies the version gate,
/// runs the hot update, starts the scripts when that has completed, and then pumps the game API, the timers and the
/// wait overlay. Nothing is retried. A build setting goes before the scene's value of the same name.
class GameInit final : public ScriptClient {
  PARLOUR_CLASS(GameInit, ScriptClient, "GameInit");

  using ServerInfo = StartConfigDocument;

  GameInit();

  /// Runs the start module again in the same state.
  void Restart() { StartMain(); }
  static void ReloadCurScene();
  void Destroy() override;

  Ref<Timer222> timer;
  Ref<DownloadPanel> downpanel;
  std::string startLuaName = "init/main";
  /// Of the start configuration.
  std::string serverAddress;
  ServerType Stype = ServerType::outnet;
  bool openDebug = false;
  OptionalText version;
  bool openFCM = false;
  Ref<AnimationCurve> flip;
  /// The wait overlay, which the scripts provide.
  static inline Ref<SceneObject> obj_block;

  /// The scene's update window, and the tip below it that tells a client whose version is turned away.
  static constexpr const char* kUpdateWindow = "UpdateWnd";
  static constexpr const char* kVersionTip = "VerisionTip";

 private:
  void Wake() override;
  void Update() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  void OpenLibs() override;
  void Bind() override;
  void StartMain() override;

  Routine StartUp();
  bool PassesVersionGate(const std::string& newest) const;
  bool TakeAddresses(const ServerInfo& config) const;
  void OnUpdateReport(uint64_t current, uint64_t all, bool success);
  static void UpdateWaitOverlay();

  /// The longest that the overlay is shown, and how long it has been, in seconds.
  static constexpr float waitOut = 5;
  static inline float waitTimer = 0;
  Ref<Function> onApplicationFocus;
  UpLoader::UpdateProcess _reportHandler;
};

}  // namespace parlour
