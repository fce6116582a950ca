/*
 * Runs a world inside the test process, frame by frame on a clock that moves only when Step
 * advances it. Spawn puts templates into the scene through a bundle made in memory, and Scripts
 * starts a script client the first time that a test needs one.
 */
#include "support/world_test.h"

#include <thread>

#include "client/host/startup/client.h"
#include "client/host/startup/lua_binder.h"
#include "platform/script/script_client.h"
#include "player/catalog.h"
#include "support/test_app.h"

namespace parlour {
namespace {

// Its main script is the checks, so a test's own Lua can call them.
class TestClient final : public ScriptClient {
  void OpenLibs() override {
    ScriptClient::OpenLibs();
    State()->OpenModule(NativeModule::Cjson);
    State()->OpenModule(NativeModule::CjsonSafe);
  }
  void Bind() override {
    LuaBinder::Bind(*State());
    ScriptClient::Bind();
  }
  void StartMain() override { State()->RunText(LuaChecks(), "checks"); }
};

}  // namespace

WorldTest::WorldTest() {
  FillCatalog();
  PrepareClient();
}

WorldTest::~WorldTest() {
  // Open bundles are listed for the whole process, so one left open would still be there for the
  // next test.
  for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) bundle->Unload(true);
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so that the frame sees its new time. Sixty steps make one second.
    clock.Advance(kFrameSeconds);
    world.Step();
  }
}

void WorldTest::StepUntil(const std::function<bool()>& condition) {
  // Real time, not the stepped clock, because the work awaited may be on other threads. A
  // condition that already holds costs no frame.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw Error("the condition never came true");
    Step();
    std::this_thread::yield();
  }
}

Ref<AssetBundle> WorldTest::OpenBundle(const std::string& name, const std::map<std::string, std::string>& files) {
  return AssetBundle::Open(BundleArchive(BundleArchive::Write(name, files)));
}

SceneObject& WorldTest::Spawn(std::string_view json, std::map<std::string, std::string> files, Transform* parent) {
  // Template and files share one bundle, which is how the template's asset references reach them.
  files["Spawned.template.json"] = json;
  return OpenBundle("spawned", files)->LoadAsset<SceneObject>("Spawned")->Instantiate(parent);
}

ScriptState& WorldTest::Scripts() {
  if (!_scripts) {
    SceneObject& host = SceneObject::Create("Scripts");
    host.KeepAcrossScenes();
    _scripts = host.AddComponent<TestClient>().State();
    // Drops what the start logged, so that a test finds only its own messages.
    log.TakeMessages();
  }
  return *_scripts;
}

void WorldTest::LuaRoutine(std::string_view source) {
  // The line break before "end" matters: a source that closes with a "--" comment would otherwise
  // swallow it.
  const auto routine = Unbox<Ref<Coroutine>>(Lua(fmt::format("return Routine.Start(function() {}\nend)", source)));
  StepUntil([&] { return !routine->IsRunning(); });
}

std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Only exceptions derived from std::exception become text; others pass through.
    return error.what();
  }
  return {};
}

}  // namespace parlour
