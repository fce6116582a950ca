#include "client/host/startup/game_init.h"

#include "client/game/path_find.h"
#include "client/host/core/game_config_project.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/host/core/startup_state.h"
#include "client/host/startup/lua_binder.h"
#include "client/host/startup/lua_loader.h"
#include "client/net/http_client.h"
#include "client/services/customer_util.h"
#include "client/ui/component_util.h"
#include "platform/device/build_settings.h"
#include "platform/gui/controls/button.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

/// The scripts build their own.
void RemoveUiRoot() {
  SceneObject* root = SceneObject::Find("GameRoot");
  if (!root) return;
  root->SetName("GameRootNeedDestroy");
  root->SetActive(false);
  root->Destroy();
}

void ShowVersionTip() {
  SceneObject* window = SceneObject::Find(GameInit::kUpdateWindow);
  SceneObject* tip = window ? ComponentUtil::Refer(*window, GameInit::kVersionTip) : nullptr;
  if (!tip) return;
  tip->SetActive(true);
  const SceneObject* cancel = ComponentUtil::Refer(*tip, "ButtonCancel");
  if (const auto* button = cancel ? cancel->GetComponent<Button>() : nullptr) {
    button->onClick->AddListener([] { World::Current().RequestQuit(); });
  }
}

std::string NameOf(ServerType type) {
  return type == ServerType::outnet ? "outnet" : std::to_string(static_cast<int>(type));
}

}  // namespace

void GameInit::Describe(TypeBuilder<GameInit, ScriptClient>& type) {
  type.Field("timer", &Self::timer, kScript)
      .Field("downpanel", &Self::downpanel, kScript)
      .Field("startLuaName", &Self::startLuaName, kSaved | kScript)
      .Field("serverAddress", &Self::serverAddress, kSaved)
      .Field("Stype", &Self::Stype, kSaved | kScript)
      .Field("openDebug", &Self::openDebug, kSaved | kScript)
      .Field("version", &Self::version, kSaved | kScript)
      .Field("openFCM", &Self::openFCM, kSaved | kScript)
      .Field("flip", &Self::flip, kSaved | kScript)
      .StaticField("encryptFilePathHeadStr", &StartupState::encryptFilePathHeadStr)
      .StaticField("WaitResponse", &StartupState::WaitResponse)
      .StaticField("obj_block", &obj_block)
      .StaticProperty("LuaEnv", [] { return Instance() ? Instance()->State() : nullptr; })
      .Method("Restart", &Self::Restart)
      .Static("ReloadCurScene", &ReloadCurScene)
      .Method("ReloadCurScene", [](Self&) { ReloadCurScene(); })
      .Method("Destroy", &Self::Destroy);
}

GameInit::GameInit()
    : serverAddress(fmt::format("http://{}:10000/{}/conf.txt", BuildSettings::Get("configHost"),
                                BuildSettings::Get("deployment"))) {}

// ---- Start-up ----

void GameInit::Wake() {
  // Not in the constructor: the one in a template must not become Timer222::Instance.
  timer = New<Timer222>();
  BuildSettings::Fill(Type(), this);

  MainThreadDispatcher::instance();
  HttpClient::gameinit = this;
  GameConfigProject& config = *GameConfigProject::instance();
  config.assetLoadType = 1;
  config.testView = false;
  RemoveUiRoot();
  PathFind::LoadMapData();
  downpanel = New<DownloadPanel>();
  downpanel->Init();
  _reportHandler = std::bind_front(&GameInit::OnUpdateReport, this);
  UpLoader::CallbackProcess().AddListener(_reportHandler);
  StartRoutine(StartUp());
}

Routine GameInit::StartUp() {
  const Ref<WebRequest> request = WebRequest::Get(serverAddress);
  co_await request->Send();
  if (const auto error = request->ErrorText()) co_return Log::Error("can't request redirect resouce {}", *error);

  const auto config = ServerInfo::Read(request->Text());
  if (!PassesVersionGate(config.ver) || !TakeAddresses(config)) co_return;
  request->Release();
  co_await UpLoader::CheckUpdate();
  co_await HttpClient::LoopSend();
}

bool GameInit::PassesVersionGate(const std::string& newest) const {
  switch (JudgeVersions(newest, version.value_or(""))) {
    case VersionVerdict::Passes: return true;
    case VersionVerdict::Empty: Log::Error("ver is empty or null"); break;
    case VersionVerdict::NotThreeParts: Log::Error("ver length is invalid"); break;
    case VersionVerdict::Differs: ShowVersionTip(); Log::Error("最新版本为：{}", newest);
  }
  return false;
}

bool GameInit::TakeAddresses(const ServerInfo& config) const {
  if (config.oss.empty()) {
    Log::Error("invalid oss addresss");
    return false;
  }
  UpLoader::RemoteUrl = config.oss;
  const auto host = config.hosts.find(NameOf(Stype));
  if (host == config.hosts.end()) {
    Log::Error("invalid server addresss");
    return false;
  }
  HttpClient::serverip = host->second;
  Log::Info("info {} {}", config.oss, host->second);
  return true;
}

void GameInit::OnUpdateReport(uint64_t current, uint64_t all, bool success) {
  if (current < all || !success) return downpanel->SetProgress(current, all);
  UpLoader::OnDownLoadOver();
  PathFind::LoadMapData();
  New<LuaLoader>();
  searchFolder = LuaConst::osDir();
  StartScripts();
}

// ---- The script host ----

void GameInit::OpenLibs() {
  ScriptClient::OpenLibs();
  State()->OpenModule(NativeModule::Cjson);
  State()->OpenModule(NativeModule::CjsonSafe);
}

void GameInit::Bind() { LuaBinder::Bind(*State()); }

void GameInit::StartMain() {
  if (GameConfigProject::instance()->testView) return;
  try {
    State()->RunFile(startLuaName);
  } catch (const ScriptError& error) {
    Log::Write(LogType::Error, fmt::format("Lua初始化失败：{}", error.what()), error.Trace());
  }
  _levelLoaded = TakeFunction("ApplicationEvent.on_level_was_loaded");
  onApplicationFocus = TakeFunction("ApplicationEvent.on_app_focus");
}

void GameInit::ReloadCurScene() { CustomerUtil::ReloadCurScene(); }

void GameInit::Destroy() {
  ScriptClient::Destroy();
  onApplicationFocus = nullptr;
}

void GameInit::OnDestroy() {
  Destroy();
  UpLoader::CallbackProcess().RemoveListener(_reportHandler);
}

// ---- Every frame ----

void GameInit::OnFocus(bool focused) {
  if (onApplicationFocus) onApplicationFocus->Call(focused);
}

void GameInit::Update() {
  if (timer) timer->OnUpdate();
  UpdateWaitOverlay();
}

void GameInit::UpdateWaitOverlay() {
  if (!obj_block) return;
  bool& waiting = StartupState::WaitResponse;
  if (obj_block->Active() != waiting) {
    obj_block->SetActive(waiting);
    waitTimer = 0;
  } else if (waiting) {
    waitTimer += GameTime::Delta();
    if (waitTimer > waitOut) waiting = false;
  }
}

}  // namespace parlour
