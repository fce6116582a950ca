/*
 * Starts the player as a child process on short Lua scripts and judges it from outside, by its
 * output and exit status. TestApp sets up an application from a script and gives the command line
 * that runs it, while Process starts a command that a test can signal, wait for and read. Most
 * expectations about the engine sit inside the scripts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include <fmt/format.h>

#include "platform/assets/bundle_archive.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::HasSubstr;

TEST(PlayerTest, OptionsReachTheScripts) {
  // The script expects 50 frames to bring the clock to about 1, which is 0.02 a frame. The last
  // setting has a second equals sign in its value: the script doesn't read it, but the run must
  // accept it.
  TestApp(R"(
    equal({ Engine.Screen.width, Engine.Screen.height, Engine.Application.platform }, { 320, 200, "IOS" })
    assert(Engine.Application.persistentDataPath:find "^/.*/data$" and #Engine.Device.model > 0)
    Routine.WaitFrames(50)
    near(Engine.Time.time, 1)
  )")
      .Run({"--size", "320x200", "--set", "platform=IOS", "--set", "other=a=b"});
}

TEST(PlayerTest, FramesEndsTheRun) {
  // The loop has no end of its own, so the frame limit has to stop it. Output that ends with
  // "frame 3" shows that no fourth frame ran and nothing was printed after.
  const TestApp app("while true do Routine.WaitFrames() print('frame ' .. Engine.Time.frameCount) end");
  EXPECT_THAT(OutputOf(app.Command({"--headless", "--frames", "3"})), testing::EndsWith("frame 3\n"));
}

TEST(PlayerTest, AQuitGivesTheProcessItsExitStatus) {
  const std::pair<const char*, int> cases[] = {
      {"Engine.Application.Quit()", 0},
      {"Engine.Application.Quit(1)", 1},
      // A failure is not hidden by a quit after it, such as the one that ends every test script.
      {"Engine.Application.Quit(3) Engine.Application.Quit(0)", 3},
      {"raises('0 to 255, not 256', Engine.Application.Quit, 256) raises('not -1', Engine.Application.Quit, -1)", 0},
  };
  for (const auto& [script, status] : cases) {
    const TestApp app(script);
    Process player(app.Command());
    EXPECT_EQ(player.Wait(), status) << script;
    // Expected after Quit(3) too, so a quit must not cut the output short of this text.
    EXPECT_THAT(player.Output(), HasSubstr("the script has ended")) << script;
    ExpectNoProblems(player.Output());
  }
}

TEST(PlayerTest, ABadStartIsOneLineAndExitCodeTwo) {
  // Each kind of broken folder has its own app. The first stays intact, so that the cases built on
  // it fail by their arguments alone.
  const TestApp app("");
  const TestApp cutBundle("");
  const TestApp badSettings("");
  const TestApp noStartUp("");
  const TestApp noConfiguration("");
  cutBundle.folder.Write("app/resources.bundle", "PK");
  const auto writeStartScene = [](const TestApp& app, std::string_view components) {
    // fmt turns doubled braces into single ones and fills the lone pair, which gives {"children":
    // [{"name": "Client", "components": [{"type": "GameInit"}]}]} for the last of the two scenes
    // below.
    const std::string scene = fmt::format(R"({{"children": [{{"name": "Client", "components": [{}]}}]}})", components);
    app.folder.Write("app/resources.bundle", BundleArchive::Write("resources", {{"start.scene.json", scene}}));
  };
  writeStartScene(noStartUp, R"({"type": "GameConfigProject"})");
  writeStartScene(noConfiguration, R"({"type": "GameInit"})");
  badSettings.folder.Write("app/settings.json", "{\n\"token\": secret}");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {app.Command({"--fast"}), "--fast"},
      {app.Command({"--size", "0x10"}), "--size"},
      {app.Command({"--size", "10"}), "--size"},
      {app.Command({"--set", "key"}), "--set"},
      {app.Command({"--frames", "-1"}), "--frames"},
      {app.Command({"--fixed-step", "nan"}), "--fixed-step"},
      {app.Command({"--set", "startScene=none"}), "there is no scene \"none\""},
      {{ProgramPath("parlour"), "--app", app.folder / "none"}, "no application folder"},
      {{ProgramPath("parlour"), "--app", app.folder / "app", "--data", app.folder / "lua/main.lua"}, "main.lua"},
      {cutBundle.Command(), "resources.bundle: not a bundle"},
      {badSettings.Command(), "settings.json: not valid JSON at line 2"},
      {noStartUp.Command(), "has no GameInit"},
      {noConfiguration.Command(), "a GameInit but no GameConfigProject"},
  };
  for (const auto& [command, cause] : cases) {
    Process player(command);
    EXPECT_EQ(player.Wait(), 2) << cause;
    EXPECT_THAT(player.Output(), HasSubstr(cause));
    // Exactly one line break means that the cause stands alone, with no further log around it.
    EXPECT_EQ(std::ranges::count(player.Output(), '\n'), 1) << player.Output();
  }
}

TEST(PlayerTest, SignalsQuitInOrderAndPreferencesAreKept) {
  // The three runs share one app, so each reads what the one before stored. The printed numbers
  // are the count, the length of the count read as a string, and the length of the value under
  // "\255". That value is two bytes, hence "runs 1 0 2" in the second run. A zero byte and a key
  // that is not UTF-8 must both survive the storing.
  const TestApp app(R"(
    local Preferences = Engine.Preferences
    print("runs " .. Preferences.GetInt "runs" .. " " .. #Preferences.GetString "runs" .. " " .. #Preferences.GetString "\255")
    function OnApplicationQuit()
      Preferences.SetInt("runs", Preferences.GetInt "runs" + 1)
      Preferences.SetString("\255", "\0\255")
    end
    print "ready"
    while true do Routine.WaitFrames() end
  )");
  for (const auto& [signal, expected] :
       {std::pair(SIGTERM, "runs 0 0 0"), {SIGINT, "runs 1 0 2"}, {SIGTERM, "runs 2 0 2"}}) {
    Process player(app.Command({"--headless"}));
    // The script prints this after it defines OnApplicationQuit. An earlier signal could find no
    // handler to raise the count that the next run expects.
    player.WaitForOutput("ready");
    player.Signal(signal);
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_THAT(player.Output(), HasSubstr(expected));
  }
}

TEST(PlayerTest, ASecondSignalEndsAScriptThatKeepsThePlayerFromQuitting) {
  // A script held in its quit, and one held in a frame, which the first signal cannot end. The process must end by the
  // second signal, not the first.
  const std::pair<const char*, const char*> holds[] = {
      {"function OnApplicationQuit() print 'held' while true do end end print 'ready'", "held"},
      {"print 'ready' while true do end", "ready"},
  };
  for (const auto& [hold, heldBySecond] : holds) {
    const TestApp app(hold);
    Process player(app.Command({"--headless"}));
    player.WaitForOutput("ready");
    player.Signal(SIGINT);
    // The first script prints "held" from inside its quit, so the second signal comes when the
    // first has already taken effect.
    player.WaitForOutput(heldBySecond);
    player.Signal(SIGTERM);
    // A negative status stands for death by a signal. Sending two different signals lets it tell
    // which one ended the process.
    EXPECT_EQ(player.Wait(), -SIGTERM) << hold;
  }
}

TEST(PlayerTest, AReloadStartsTheScriptsAfresh) {
  // The script runs twice. The first time it makes both objects and reloads, and must be gone
  // before it reaches the error. The second time "Kept" is found, which stops another reload,
  // while the global marker must be nil again and "Dropped" must be gone.
  TestApp(R"(
    equal(marker, nil)
    marker = true
    if not Engine.SceneObject.Find "Kept" then
      Engine.SceneObject "Kept":KeepAcrossScenes()
      Engine.SceneObject "Dropped"
      Engine.Application.ReloadScene()
      Routine.WaitFrames(2)
      error "outlived its scene"
    end
    equal(Engine.SceneObject.Find "Dropped", nil)
  )")
      .Run();
}

}  // namespace
}  // namespace parlour
