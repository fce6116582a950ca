/*
 * Runs client scripts in a test app against a loopback server and checks what HttpClient sends,
 * who is given the answer and what is kept on disk. The scripts check their own side with equal,
 * and the C++ side then compares the requests the server recorded or the output of the app. The
 * last test calls MakeDeviceAccountId directly, without an app.
 */
#include "base/files.h"
#include "client/net/http_client.h"
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class GameApiTest : public testing::Test {
 protected:
  // Searches the whole request for the code. A 404 carries the same body and header as a 200, so
  // only the status tells them apart.
  static std::string Answer(const std::string& request) {
    if (request.find("reqcode=reset") != request.npos) return RawServer::kReset;
    return RawServer::Response(request.find("reqcode=missing") != request.npos ? 404 : 200, "body", "X-Round: 3\r\n");
  }

  /// The script has ask(method, code, param, data, blocking), which waits for what its callback is given.
  TestApp App(std::string_view script) const {
    // The script is an argument of format, so its own braces stay as written, while those in the
    // helper are doubled. The third value of an answer is WaitResponse as read inside the
    // callback.
    return TestApp::Client(fmt::format(R"(
      HttpClient.serverip = "{}"
      local function ask(method, code, param, data, blocking)
        local answer
        HttpClient.DoRequest(method, code, param, data, function(ok, text) answer = {{ ok, text, GameInit.WaitResponse }} end, blocking == true)
        repeat Routine.WaitFrames() until answer
        return answer
      end {})",
                                       server.Url("/api"), script));
  }

  const RawServer server{Answer};
};

TEST_F(GameApiTest, TheBytesOnTheWire) {
  App(R"lua(
    HttpClient.Account, HttpClient.Session = "AB|1", "old"
    HttpClient.DoRequest("POST", "1", "a=1&b=%20", "a b&c=é()*-._~!", nil, false)
    HttpClient.Session = ""
    HttpClient.DoRequest("post", "dropped", nil, nil, error, true)
    HttpClient.DoRequest("PUT", "2", "", "é {}", nil, false)
    HttpClient.DoRequest("POST", "3", nil, nil, nil, false)
    equal(ask("GET", "4", nil, "ignored"), { true, "body", false })
  )lua")
      .Run();
  const auto json = HasSubstr("\r\nContent-Type: application/json; charset=utf-8\r\n");
  // In the first request param goes into the address untouched, while the POST data is encoded: &
  // becomes %26 and é becomes %c3%a9. The PUT body goes out raw and GET drops its data. The list
  // is exact, so the lower-case "post" must never arrive.
  EXPECT_THAT(server.Requests(),
              ElementsAre(AllOf(StartsWith("POST /api?reqcode=1&account=AB|1&a=1&b=%20 HTTP/1.1\r\n"),
                                HasSubstr("\r\nsession: old\r\nContent-Type"), json,
                                EndsWith("\r\n\r\na%20b%26c%3d%c3%a9()*-._~%21")),
                          AllOf(StartsWith("PUT /api?reqcode=2&account=AB|1 HTTP"), Not(HasSubstr("session")), json,
                                EndsWith("\r\n\r\né {}")),
                          AllOf(HasSubstr("Content-Length: 0\r\n"), json, EndsWith("\r\n\r\n")),
                          AllOf(StartsWith("GET /api?reqcode=4&"), json, EndsWith("\r\n\r\n"))));
}

TEST_F(GameApiTest, AnAnswerGoesToItsCallbackItsHandlerOrTheDefault) {
  // A callback given to DoRequest takes precedence over a handler: "missing" is asked for twice,
  // yet heard has "own" once, since ask brings its own callback. The reset reaches Default with an
  // empty text and no X-Round.
  const auto app = App(R"(
    local heard = {}
    local function handler(name) return function(headers, text) heard[#heard + 1] = { name, text, headers["X-Round"] } end end
    equal({ HttpClient.AddCallback("", print), HttpClient.AddCallback("a", nil) }, { false, false })
    HttpClient.AddCallback("missing", handler "own")
    HttpClient.Default = handler "default"
    for _, code in ipairs { "missing", "other", "reset" } do HttpClient.DoRequest("GET", code, nil, nil, nil, false) end
    HttpClient.DoRequest("GET", "raises", nil, nil, function() error "callback failed" end, true)
    equal(GameInit.WaitResponse, false)
    equal(ask("GET", "missing", nil, nil, true), { false, "body", true })
    HttpClient.Session = "line\nbreak"
    equal(ask("GET", "refused"), { false, "", false })
    equal(heard, { { "own", "body", "3" }, { "default", "body", "3" }, { "default", "" } })
  )");
  EXPECT_THAT(OutputOf(app.Command()), AllOf(HasSubstr("callback failed"), HasSubstr("Http Status Code404\n"),
                                             HasSubstr("Http Status Code0\n"), HasSubstr("the script has ended")));
}

TEST_F(GameApiTest, AnAnswerQueuedBeforeAReloadReachesTheRestartedScripts) {
  // Const.IsDebug marks the second pass, which would otherwise reload again. The old scripts pass
  // error as their callback, so the loop ends only if the answer goes to the handler that the
  // restarted scripts added under "late".
  App(R"(
    local answered
    assert(HttpClient.AddCallback("late", function() answered = true end))
    if not Const.IsDebug then
      Const.IsDebug = true
      function OnApplicationQuit() HttpClient.DoRequest("GET", "late", nil, nil, error, false) end
      GameInit.ReloadCurScene()
    end
    repeat Routine.WaitFrames() until answered
  )")
      .Run();
}

TEST_F(GameApiTest, TheAccountAndTheLocalDataAreKept) {
  const auto app = App(R"(
    equal({ HttpClient.GetAccount(), HttpClient.Account, HttpClient.GetLocalData() }, { true, "kept\n", "" })
    HttpClient.SaveLocalData "数据"
    equal(HttpClient.GetLocalData(), "数据")
    HttpClient.DeleAccount()
    equal({ HttpClient.Account, HttpClient.GetLocalData(), HttpClient.GetAccount() }, { "kept\n", "", true })
    print("account " .. HttpClient.Account)
  )");
  const std::string file = app.folder.Write("data/account.txt", "\xEF\xBB\xBFkept\n");
  const std::string output = OutputOf(app.Command());
  // The file is read after the app has ended, so it must hold exactly the account that the script
  // printed last.
  EXPECT_THAT(output, HasSubstr("account " + ReadFile(file) + "\n[Log] the script has ended"));
}

TEST(DeviceAccountTest, TheIdComesFromTheFirstAddressOrFromChance) {
  LogCapture log;
  const std::string addresses[] = {"\x0A\xBC\x01", "other"};
  EXPECT_EQ(MakeDeviceAccountId(addresses, 1700000000123), "0ABC01|1700000000123");
  // Chance is tried repeatedly. The ninth digit decides the letter: 6 to 9 gives A, 1 to 5 gives
  // B. Each call logs exactly one problem.
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(MakeDeviceAccountId({}, 0), testing::MatchesRegex("[1-9]{8}([6-9][1-9]A|[1-5][1-9]B)"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre("获取Mac码失败,采用生成随机数用户名"));
  }
}

}  // namespace
}  // namespace parlour
