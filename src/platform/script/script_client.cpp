#include "platform/script/script_client.h"

#include "base/log.h"
#include "platform/meta/type_catalog.h"
#include "platform/scene/world.h"
#include "platform/script/script_routines.h"

namespace parlour {
namespace {

Ref<ScriptClient> instance;

}  // namespace

void ScriptClient::Describe(TypeBuilder<ScriptClient, ScriptComponent>& type) {
  type.Field("searchFolder", &ScriptClient::searchFolder, kSaved)
      .Field("mainModule", &ScriptClient::mainModule, kSaved);
}

ScriptClient* ScriptClient::Instance() { return instance.Get(); }

void ScriptClient::StartScripts() {
  if (_state) Destroy();
  instance = this;
  _state = New<ScriptState>(GetLoader());
  _state->AddSearchFolder(searchFolder);
  OpenLibs();
  Bind();
  AddScriptRoutines(*_state, *this);
  LoadScriptFiles();
  if (!_state) return;
  _sceneLoads = World::Current().SceneLoaded().Connect([this](int index) {
    if (_levelLoaded) _levelLoaded->Call(index);
  });
}

void ScriptClient::OpenLibs() {
  for (const auto module : {NativeModule::Pb, NativeModule::Struct, NativeModule::Lpeg}) _state->OpenModule(module);
}

void ScriptClient::Bind() {
  for (const TypeInfo* type : TypeCatalog::All()) _state->AddClass(*type);
}

void ScriptClient::OnLoadFinished() {
  _state->Start();
  _looper = &Owner().AddComponent<ScriptLooper>();
  _looper->state = _state;
  StartMain();
}

void ScriptClient::StartMain() {
  _state->RunFile(mainModule);
  if (_state) _levelLoaded = _state->FindFunction("OnLevelLoaded");
  if (_state) CallMain();
}

void ScriptClient::CallMain() {
  if (const auto main = _state->FindFunction("Main")) main->Call();
}

Ref<Function> ScriptClient::TakeFunction(std::string_view path) {
  auto function = _state ? _state->FindFunction(path) : nullptr;
  if (_state && !function) Log::Warning("the scripts have no function {}", path);
  return function;
}

void ScriptClient::Destroy() {
  const Ref<ScriptState> state = std::exchange(_state, nullptr);
  if (!state) return;
  _sceneLoads.Disconnect();
  Guarded([&] {
    if (const auto quit = state->FindFunction("OnApplicationQuit")) quit->Call();
  });
  _levelLoaded = nullptr;
  if (_looper) _looper->DestroyNow();
  state->Close();
  if (instance == this) instance = nullptr;
}

}  // namespace parlour
