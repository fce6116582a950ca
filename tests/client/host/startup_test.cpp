/*
 * Follows the client from its first request to running scripts, and through a reload. Most tests
 * start the player as a separate process, point it at a configuration address or a prepared folder
 * of scripts, and judge it by its output, its exit code and the files it leaves. The window tests
 * instead build the start scene inside the test process, so that they can step single frames and
 * look at the panel, the tip and the overlay.
 */
#include <csignal>

#include "client/host/startup/game_init.h"
#include "platform/device/application.h"
#include "platform/device/build_settings.h"
#include "support/test_app.h"
#include "support/test_store.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Builds the headless command line whose serverAddress setting tells the player where to fetch its
// start configuration.
std::vector<std::string> StartingFrom(const TestApp& app, const std::string& configUrl) {
  return app.Command({"--headless", "--size", "8x8", "--fixed-step", "0.02", "--set", "serverAddress=" + configUrl});
}

TEST(StartupTest, EveryFailureIsLoggedAndLeavesTheScriptsUnstarted) {
  const auto app = TestApp::Client("print 'scripts run'");
  const auto config = [](std::string_view body) { return RawServer::Response(200, body); };
  const std::pair<std::string, const char*> cases[] = {
      {RawServer::kReset, "[Error] can't request redirect resouce "},
      {RawServer::Response(500, "{}"), "[Error] can't request redirect resouce HTTP/1.1 500"},
      {config("<html>"), "the start configuration: not valid JSON"},
      {config(R"({"ver": "1.0.0", "hosts": []})"), "the start configuration: \"hosts\""},
      {config(R"({"oss": "o"})"), "[Error] ver is empty or null"},
      {config(R"({"ver": "1.0.0."})"), "[Error] ver length is invalid"},
      {config(R"({"ver": "01.0.0"})"), "[Error] 最新版本为：01.0.0"},
      {config(R"({"ver": "1.0.9", "oss": ""})"), "[Error] invalid oss addresss"},
      {config(R"({"ver": "1.0.9", "oss": "o", "hosts": {"inner": "h"}})"), "[Error] invalid server addresss"},
      {config(R"({"ver": "1.0.9", "oss": "file:///none", "hosts": {"outnet": "h"}})"),
       "[Log] info file:///none h\n[Error] remote version file error:"},
  };
  for (const auto& [answer, expected] : cases) {
    // Declared before the player, so the server is still answering until the player is gone.
    const RawServer server([&answer](const std::string&) { return answer; });
    Process player(StartingFrom(app, server.Url("/conf.txt")));
    player.WaitForOutput(expected);
    // After a failure the player is ended by a signal, which must count as an orderly exit with
    // code 0.
    player.Signal(SIGTERM);
    EXPECT_EQ(player.Wait(), 0);
    // This line is logged when the Lua classes are registered, so its absence shows that startup
    // never got as far as the scripts.
    EXPECT_THAT(player.Output(), Not(HasSubstr("Register lua type")));
  }
}

TEST(StartupTest, DownloadedAndPackagedScriptsLoadBeforeAndAfterAReload) {
  // Both settings are switched together, so modules must be found in the same way with plain and
  // with processed paths and scripts.
  for (const char* obscured : {"false", "true"}) {
    // The module present in both folders must come from the store. Const.roomId outlives a reload
    // and counts the passes: the printed 0, 1 and 2 mean that it starts at -1, and the third pass
    // no longer reloads. AddCallback has to return true again in each pass, so a reload must also
    // clear the callbacks. The error after the wait is reached only if a routine outlives its
    // scene.
    const auto app = TestApp::Client(
        R"(
      equal({ require "Game/UI/hall", require "both", require "top.lua" }, { "packaged", "downloaded", "top" })
      local fresh = HttpClient.AddCallback("code", print)
      equal({ fresh, HttpClient.AddCallback("code", print), GameInit.LuaEnv ~= nil }, { true, false, true })
      function OnApplicationQuit() print("quit " .. Const.roomId) end
      Const.roomId = Const.roomId + 1
      if Const.roomId < 2 then
        HttpClient.gameinit:ReloadCurScene()
        Routine.WaitFrames(2)
        error "outlived its scene"
      end)",
        {{"app/lua/Game/UI/hall.lua", "return 'packaged'"},
         {"app/lua/top.lua", "return 'top'"},
         {"app/lua/both.lua", "return 'packaged'"},
         {"store/lua/both.lua", "return 'downloaded'"}},
        fmt::format(R"("assetBundleFilePathEncrypt": {0}, "luaScriptProcess": {0})", obscured));
    EXPECT_THAT(app.Run(), testing::ContainsRegex("quit 0\n.*quit 1\n.*has ended\n.*quit 2\n$"));
  }
}

TEST(StartupTest, AMissingModuleAndABrokenStartModuleAreReported) {
  const auto app = TestApp::Client("", {{"app/lua/init/other.lua", "return 1"}, {"store/lua/init/main.lua", R"(
    ApplicationEvent = { on_app_focus = print }
    Beats.update:AddListener(function() Engine.Application.Quit() end)
    pcall(require, "nowhere/module")
    require "init/absent"
  )"}});
  // Only the handler missing from ApplicationEvent may be named; on_app_focus is defined and must
  // not appear.
  EXPECT_THAT(OutputOf(app.Command()),
              AllOf(HasSubstr("[Error] ReadPackagedFile 没找到Lua脚本"),
                    HasSubstr("[Error] 没找到Lua脚本：assets/temp/lua/init/absent.lua.bytes"),
                    HasSubstr("[Error] Lua初始化失败：init/main.lua:5: module 'init/absent' not found"),
                    HasSubstr("/Android/Lua/init/absent.lua'\n\tno file ./Resources/init/absent.lua"),
                    HasSubstr("no function ApplicationEvent.on_level_was_loaded"), Not(HasSubstr("on_app_focus"))));
}

// A module in a subfolder must not answer to its bare file name. The error for "api" has to end
// with the last place searched, which the script checks by comparing the tail of the message.
TEST(StartupTest, APackagedModuleIsFoundOnlyByItsOwnPath) {
  for (const char* obscured : {"false", "true"}) {
    const auto app = TestApp::Client(R"(
      equal(require "common/api", "common")
      local found, message = pcall(require, "api")
      local tail = "\n\tno file ./Resources/api.lua"
      assert(not found and message:sub(-#tail) == tail, message))",
                                     {{"app/lua/common/api.lua", "return 'common'"}},
                                     fmt::format(R"("luaScriptProcess": {})", obscured));
    EXPECT_THAT(OutputOf(app.Command()), AllOf(HasSubstr("the script has ended"), Not(HasSubstr("[Exception]"))));
  }
}

TEST(StartupTest, AKilledUpdateAlwaysEndsWithExactlyTheStoresFiles) {
  const auto app = TestApp::Client("");
  // The folder is kept for all rounds, so each update starts from what the earlier editions and
  // the stopped players left in it.
  const std::string data = app.folder / "data";
  TestStore store;
  for (int round = 0; round < 12; ++round) {
    // Each edition keeps some files, changes some, drops some and brings some back.
    TestStore::Files files{{"/lua/init/main.lua", "Engine.Application.Quit()"}};
    // File i is left out when i + round is divisible by 4: round 0 lacks 00 and 04, round 1 brings
    // them back and drops 03 and 07. Multiples of 3 hold the same text in every edition, the
    // others a letter that changes with the round.
    for (int i = 0; i < 24; ++i) {
      if ((i + round) % 4 != 0)
        files[fmt::format("/f/{:02}", i)] = std::string(20'000, static_cast<char>(i % 3 ? 'a' + round : 'z'));
    }
    store.Publish(files);
    // Stops the player at an early point, at one file and at the step for leftover files; each
    // start has to cope with the state that the one before left.
    for (const std::string& point : {std::string(round % 2 ? "Remote.count" : "info http"),
                                     fmt::format("/f/{:02}", 2 * round + 1), std::string("本地遗留文件")}) {
      Process player(StartingFrom(app, store.ConfigUrl()));
      // ErrorOf takes up the failure when the text never appears, which is no fault here: in round
      // 1 the point is /f/03, a file that this edition leaves out.
      ErrorOf([&] { player.WaitForOutput(point); });
    }
    // The last start is not interrupted and has to finish the update without logging a problem.
    ExpectNoProblems(OutputOf(StartingFrom(app, store.ConfigUrl())));
    auto found = FilesIn(data);
    found.erase("/version.txt");
    // Compared as a plain truth value, so a failure names the round and does not print texts of
    // 20,000 characters.
    ASSERT_TRUE(found == files) << "round " << round;
  }
}

// Holds the store and data folder for a whole test and builds a start scene that has the update
// window's objects.
class UpdateWindowTest : public UiTest {
 protected:
  // Build settings are shared by the whole process, so they are cleared to keep them out of later
  // tests.
  ~UpdateWindowTest() override { BuildSettings::Clear(); }

  // The folder and settings are put in place before the scene is instantiated, because its
  // components start work during that call.
  void Start(const char* version) {
    Application::SetFolders("", data.Path());
    BuildSettings::Set("version", version);
    BuildSettings::Set("serverAddress", store.ConfigUrl());
    const std::string scene = R"({"children": [{"name": "GameRoot"},
      {"components": [{"type": "GameInit"}, {"type": "GameConfigProject", "testView": true}]},
      {"name": "UpdateWnd", "components": [{"type": "Engine.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}], "children": [
        {"name": "Fill", "components": [{"type": "Engine.UI.Image"}]},
        {"name": "updatenum", "components": [{"type": "Engine.UI.Text"}]},
        {"name": "TextInfo", "components": [{"type": "Engine.UI.Text"}]},
        {"name": "VerisionTip", "active": false, "children": [
          {"name": "ButtonCancel", "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]})";
    OpenBundle("app", {{"start.scene.json", scene}})->LoadAsset<SceneObject>("start")->InstantiateAsScene();
  }

  const ScratchFolder data;
  TestStore store;
};

TEST_F(UpdateWindowTest, AnOldClientIsShownTheTipWhoseButtonQuits) {
  Start("0.9.0");
  // GameRoot is part of the scene just built, so its absence shows that startup has already
  // removed it.
  EXPECT_EQ(SceneObject::Find("GameRoot"), nullptr);
  // The tip is inactive in the scene and can be found only once the version check has shown it.
  StepUntil([] { return SceneObject::Find("VerisionTip"); });
  EXPECT_THAT(log.TakeProblems(), ElementsAre("最新版本为：1.0.0"));
  Step();
  Tap(PointOf(*SceneObject::Find("ButtonCancel")));
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(UpdateWindowTest, ThePanelFollowsTheUpdateAndTheScriptsHearOfFocusAndTheOverlayTimesOut) {
  store.Publish({{"/a", "1"}, {"/b", "2"}, {"/lua/init/main.lua", R"(
    ApplicationEvent = { on_app_focus = function(focused) print("focus", focused) end }
    GameInit.obj_block = Engine.SceneObject "Overlay"
  )"}});
  Start("1.0.7");
  const Ref init = SceneObject::FindComponent<GameInit>();
  // The Lua state appears when the update is over, so the panel then shows its last figures: 2 of
  // 3 files, with 66.67 cut down to 66%.
  StepUntil([&] { return init->State() != nullptr; });
  EXPECT_EQ(init->downpanel->txt_info->GetText() + init->downpanel->txt_downNum->GetText(), "资源下载66%2/3");
  // Drops the messages logged so far, so that the next check sees only what the change of focus
  // prints.
  log.TakeMessages();
  world.SetFocus(false);
  EXPECT_THAT(log.TakeMessages(), ElementsAre("focus\tfalse"));

  Step();
  EXPECT_FALSE(GameInit::obj_block->Active());
  init->State()->RunText("GameInit.WaitResponse = true");
  // The overlay must still show after 299 frames of waiting and be gone after 304, so the time
  // limit has to fall between the two.
  Step(299);
  EXPECT_TRUE(GameInit::obj_block->Active());
  Step(5);
  EXPECT_FALSE(GameInit::obj_block->Active());
}

}  // namespace
}  // namespace parlour
