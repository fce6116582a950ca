/*
 * Exercises client host classes inside the test process: the main thread dispatcher, a scene
 * singleton, the address constants, the server list and the log file. Most tests drive the code
 * through Lua scripts in a stepped world, where a frame passes when the test steps it or the
 * script waits, and compare what was recorded. The last one runs a whole client application twice
 * instead, with settings on its command line, so that a counter can be seen to carry over from one
 * run to the next.
 */
#include <thread>

#include "base/files.h"
#include "client/host/core/const.h"
#include "client/host/core/log_client_manager.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "platform/device/application.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CoreTest = WorldTest;

// Lets a lambda act as a routine. The value it returns decides what becomes of the routine: true
// keeps it for the next frame, false drops it.
struct Stepper final : Resumable {
  explicit Stepper(std::function<bool()> step) : step(std::move(step)) {}
  bool Step() override { return step(); }
  std::function<bool()> step;
};

// Frame by frame the string reads "ab", where b throws, so neither c nor the actions get their
// turn; then "abcxy", where b is still queued and now finishes, c finishes too, and y, added while
// x runs, still belongs to the same pass; then "a", the one routine that keeps returning true.
TEST_F(CoreTest, TheDispatcherRunsRoutinesThenActionsAndAnErrorEndsThePass) {
  std::string ran;
  int failures = 1;
  MainThreadDispatcher::AddAction([&] { ran += 'x', MainThreadDispatcher::AddAction([&] { ran += 'y'; }); });
  MainThreadDispatcher::AddRoutine(New<Stepper>([&] { return ran += 'a', true; }));
  // With failures at 1 the first step throws; the second sees 0 and returns false. A throw in a
  // conditional expression takes the type of the other branch, here bool.
  MainThreadDispatcher::AddRoutine(
      New<Stepper>([&] { return ran += 'b', failures-- > 0 ? throw Error("b failed") : false; }));
  MainThreadDispatcher::AddRoutine(New<Stepper>([&] { return ran += 'c', false; }));
  // Asked for after the work is queued, so the queue has to survive the change of scene.
  world.LoadScene("other", [] {});
  for (int frame = 0; frame < 3; ++frame, ran += ' ') Step();
  EXPECT_EQ(ran, "ab abcxy a ");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("b failed"));

  // The function is queued and then released before a step can run it. It raises when called, so
  // the step below has to pass over it.
  Lua(R"(
    local function released() error "was released" end
    LuaBridge.MainThreadDispatcher.instance:AddLuaAction(released)
    LuaBridge.LuaHelper.ReleaseLuaFn(released)
  )");
  Step();
}

TEST_F(CoreTest, WorkFromOtherThreadsRunsOnceOnTheMainThread) {
  // Asked for here first, so that the main thread and not a worker is the first in this test to
  // reach the instance.
  MainThreadDispatcher::instance();
  // A plain int will do because the actions are to run on the main thread alone. An action run
  // elsewhere would add 0, and the count would then stay below 1000.
  int runs = 0;
  const auto add = [&] {
    for (int i = 0; i < 500; ++i) MainThreadDispatcher::AddAction([&] { runs += IsMainThread(); });
  };
  // Two threads with 500 actions each make the 1000. Being declared after runs and add, they are
  // joined before those go out of scope.
  const std::jthread first(add), second(add);
  StepUntil([&] { return runs >= 1000; });
  // One more frame shows up an action that was queued twice: the count would pass 1000.
  Step();
  EXPECT_EQ(runs, 1000);
}

TEST_F(CoreTest, ASceneSingletonIsFoundOrMissed) {
  SceneObject& object =
      Spawn(R"({"components": [{"type": "GameConfigProject", "net": {"ipAdressType": "Production"}}]})");
  // Both names must give the same instance. Address type 3 leaves httpApiUrl nil, which is why the
  // expected table has one element only.
  Lua(R"(
    local config = LuaBridge.GameConfigProject.instance
    assert(config == SceneSingletonProject_GameConfigProject.instance)
    equal({ config.httpApiUrl, config.showPackage }, { "api", "all" })
    config:SetIPAdress(3)
    equal({ config.ipAdressType, config.httpApiUrl }, { 3 })
  )");
  object.DestroyNow();
  // An inactive object does not count as an instance: the script gets nil, and the miss is logged
  // as a problem.
  Spawn(R"({"active": false, "components": [{"type": "GameConfigProject"}]})");
  Lua("equal(LuaBridge.GameConfigProject.instance, nil)");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("GameConfigProject 没有实例化！"));
}

TEST_F(CoreTest, ANewClientAddressIsLookedUpOnce) {
  std::vector<std::string> asked;
  // Stands in for the carrier lookup and notes each address asked for. "a" gets a reply with
  // tab-separated fields, "b" one without any.
  Const::lookUpCarrier = [&](const std::string& address) {
    return asked.push_back(address), address == "a" ? "a\t\t电信\tx" : "short";
  };
  // The second "a" equals the current address and causes no lookup. The reply for "b" has no
  // carrier field, so the carrier found for "a" stays. SetClientIpIntener changes the address
  // without a lookup, hence no "c" among those asked.
  Lua(R"(
    for _, address in ipairs { "a", "a", "b" } do Const.ClientIp = address end
    Const.SetClientIpIntener "c"
    equal({ Const.ClientIp, Const.ClientIpCarriers }, { "c", "电信" })
  )");
  EXPECT_THAT(asked, ElementsAre("a", "b"));
}

// Groups change places but keep their inner order, and the entry without a login list adds
// nothing: "abc" and "cab" may occur, "acb" may not. Two calls past the last endpoint raise ends
// only once, and not at once but some frames later. A list that fails to parse is still stored and
// leaves no endpoints, so the next ChangeDomain reports the end again, which makes 2.
TEST_F(CoreTest, EndpointsAreHandedOutByGroupAndTheEndIsToldOnce) {
  LuaRoutine(R"(
    local manager, ends, orders = LuaBridge.ServerListManager.Instance, 0, {}
    manager.OnChangeServerList = function() ends = ends + 1 end
    local list = '{"serverlist": [{"login": [{"ip": "a", "port": 1}, {"ip": "b"}]}, {"name": "empty"}, {"login": [{"ip": "c", "x": 1}]}]}'
    for _ = 1, 64 do
      manager.ServerListRet = list
      local order = ""
      for _ = 1, 3 do
        equal(manager:ChangeDomain(), false)
        order = order .. Const.ApiServerinfo.ip
      end
      orders[order] = true
    end
    equal(orders, { abc = true, cab = true })

    manager:ChangeDomain() manager:ChangeDomain()
    equal(ends, 0)
    Routine.WaitFrames(3)
    manager.ServerListRet = list
    raises("not valid JSON", function() manager.ServerListRet = "{" end)
    manager:ChangeDomain()
    Routine.WaitFrames(3)
    equal({ ends, manager.ServerListRet }, { 2, "{" })
  )");
}

TEST_F(CoreTest, TheLogFileMirrorsWholeLinesFromItsStart) {
  const ScratchFolder data;
  const std::string path = data.Write("LogRecord.text", "the last run");
  // The folder has to be set before the first GetInstance, since the log file is expected in it.
  Application::SetFolders("", data.Path());
  LogClientManager::GetInstance();
  // Logged from another thread and joined, so the message is complete before the file is read. Its
  // inner line break must be kept, and the text of the last run must be gone.
  std::thread([] { Log::Warning("two\nlines"); }).join();
  LogClientManager::GetInstance();
  EXPECT_EQ(ReadFile(path), "\nWarning:two\nlines\nLog:" + data.Path() + "\n");
}

// Five _NEXT reads cycle through a, b, c, a, b. The plain read then gives a and restarts the
// cycle, so the following _NEXT gives b and not c.
TEST(ClientScriptsTest, ConfigurationAndHelpersAreInTheRegistry) {
  // In the colour, FF is 1, 80 is 128/255 or 0.502, and 33 is 51/255 or 0.2; characters after the
  // eighth are ignored, while six are too few. The angle is that of the step from (1, 1) to (0,
  // 2), which is (-1, 1) and so 135 degrees. The mask 33 is 32 + 1, so one of the three layer
  // names adds no bit. Engine.Material is read raw first, because it must be absent until it is
  // asked for.
  const auto app = TestApp::Client(R"(
    equal({ Const.Port, Const.Ip138Token, Const.IsDebug, Const.serverListInfoList }, { 7, "0123", true })
    equal(Const.p_SERVER_INFO_PATH[2], "http://files/res/serverlist/sl/f_sl.json")
    for position, address in ipairs { "a", "b", "c" } do Const.SetServerInfo(position - 1, address) end
    raises("out of range", Const.SetServerInfo, 3, "d")
    local walk = ""
    for _, name in ipairs { "_NEXT", "_NEXT", "_NEXT", "_NEXT", "_NEXT", "", "_NEXT" } do walk = walk .. Const["SERVER_INFO_PATH" .. name] end
    equal(walk, "abcabab")
    for domain, host in pairs { ["http://a:b:c"] = "ab", ["http://h"] = "" } do
      Const.WebApiDomain = domain
      equal(Const.GetWebApiHost(), host)
    end
    print("counter " .. Const.UrlQuestAddVersin .. Const.UrlQuestAddVersin)

    local group = ClientData.ServerListInfo()
    group.name, group.pk_proxy = "一区", "p"
    equal(tostring(group), "名字: 一区  大厅:   茶楼:   麻将:   纸牌: p")

    local Helper = LuaBridge.LuaHelper
    near(Helper.StringToColor "FF008033zz", { r = 1, g = 0, b = 0.502, a = 0.2 })
    raises("eight", Helper.StringToColor, "FF0080")
    near(Helper.GetAngle(1, 1, 0, 2), 135)
    equal({ Helper.GetLayerMask "UI,Default,None", Helper.GetUTF8String(Helper.GetBytes "中") }, { 33, "中" })
    equal({ CMasterTool.IsNull(nil), CMasterTool.IsNull(group), CMasterTool.StrToColor "red".g }, { true, false, 0 })
    local path = Engine.Application.persistentDataPath .. "/notes"
    CMasterTool.LoadFile(path)
    CMasterTool.SaveFile(path, "saved")
    equal(CMasterTool.LoadFile(path), "saved")

    equal(rawget(Engine, "Material"), nil)
    assert(require "Engine.Material" == Engine.Material)
    Uploader.UpLoader.UpdateProcess(function(self, count) equal({ self.name, count }, { "owner", 2 }) end, { name = "owner" })(2)
  )");
  const std::vector<std::string> settings{"--set", "Port=7",       "--set", "Ip138Token=0123",
                                          "--set", "IsDebug=true", "--set", "downloadHost=files"};
  // Each run reads the counter twice. The second run has to go on with 3 and 4, so the count is
  // kept with the app and not in the process.
  EXPECT_THAT(app.Run(settings), HasSubstr("counter 12"));
  EXPECT_THAT(app.Run(settings), HasSubstr("counter 34"));
}

}  // namespace
}  // namespace parlour
