/*
 * Lays out an application in a scratch folder and runs the real player on it as a child process.
 * One constructor writes the player's folders directly; the other writes sources and has
 * parlour_pack turn them into those folders. Both use the same main script, whose closing line Run
 * looks for in the log.
 */
#include "support/test_app.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/assets/bundle_archive.h"

namespace parlour {
namespace {

// The closing line is printed after dofile returns, so a script that raises an error leaves it
// out. A second routine waits for the first and then quits the player.
constexpr std::string_view kMain = R"(
  require "checks"
  local script = Routine.Start(function()
    dofile "script"
    print "the script has ended"
  end)
  Routine.Start(function()
    Routine.Wait(script)
    Engine.Application.Quit()
  end))";

}  // namespace

std::string ProgramPath(std::string_view name) { return fmt::format("{}/{}", PARLOUR_PROGRAM_FOLDER, name); }
std::string SourcePath(std::string_view relative) { return fmt::format("{}/{}", PARLOUR_SOURCE_FOLDER, relative); }

std::string_view LuaChecks() {
  return
#include "checks.lua.inc"
      ;
}

TestApp::TestApp(std::string_view script, std::map<std::string, std::string> resources) {
  // Replaces a start scene that the caller passed. Doubled braces are fmt's way to write single
  // ones.
  resources["start.scene.json"] = fmt::format(
      R"({{"children": [{{"name": "Scripts", "components": [{{"type": "Binding.Client", "searchFolder": "{}"}}]}}]}})",
      folder / "lua");
  folder.Write("app/settings.json", "{}");
  folder.Write("app/resources.bundle", BundleArchive::Write("resources", resources));
  folder.Write("lua/checks.lua", LuaChecks());
  folder.Write("lua/script.lua", script);
  folder.Write("lua/main.lua", kMain);
}

TestApp::TestApp(std::string_view script, const std::map<std::string, std::string>& sources,
                 std::string_view settings) {
  folder.Write("conf.txt",
               fmt::format(R"({{"oss": "file://{}", "hosts": {{"outnet": ""}}, "ver": "1.0.0"}})", folder / "store"));
  // Further settings need a comma before them, and none may stand there when they are empty: "a":
  // 1 is appended as , "a": 1.
  folder.Write("source/app/settings.json", fmt::format(R"({{"serverAddress": "file://{}", "version": "1.0.0",
    "sortingLayers": ["UILow", "UIMiddle", "UIHigh", "UIHighest", "FangChenMing"]{}{}}})",
                                                       folder / "conf.txt", settings.empty() ? "" : ",", settings));
  folder.Write("source/app/resources/start.scene.json", R"({"children": [{"name": "Client", "components": [
    {"type": "GameConfigProject"}, {"type": "SmartTimer"}, {"type": "GameInit"}]}]})");
  folder.Write("source/store/lua/checks.lua", LuaChecks());
  // The line break keeps the file from being empty when the script is, for the packer refuses an
  // empty file.
  folder.Write("source/store/lua/script.lua", std::string(script) + "\n");
  folder.Write("source/store/lua/init/main.lua", kMain);
  // Written after the defaults, so that a test can replace one by giving the same path.
  for (const auto& [path, bytes] : sources) folder.Write("source/" + path, bytes);
  // Packs into the scratch folder itself: "app" lands where Command points the player, and "store"
  // where conf.txt says. All sources must be written by now.
  OutputOf({ProgramPath("parlour_pack"), folder / "source", folder.Path()});
}

std::vector<std::string> TestApp::Command(std::vector<std::string> options) const {
  // The program has to come first. Options passed by the caller take the place of the headless
  // defaults; Run keeps those and adds its own behind them.
  options.insert(options.begin(), {ProgramPath("parlour"), "--app", folder / "app", "--data", folder / "data"});
  return options;
}

std::string TestApp::Run(const std::vector<std::string>& moreOptions) const {
  auto command = Command();
  command.insert(command.end(), moreOptions.begin(), moreOptions.end());
  // A nonzero exit throws here, with the log in the message, before the checks below.
  const std::string log = OutputOf(command);
  EXPECT_THAT(log, testing::HasSubstr("the script has ended"));
  ExpectNoProblems(log);
  return log;
}

void ExpectNoProblems(const std::string& log) {
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("\\[(Error|Assert|Exception)\\]")));
}

}  // namespace parlour
