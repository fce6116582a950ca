#include "platform/device/build_settings.h"
#include "platform/render/bitmap.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace parlour {
namespace {

class WebOperationTest : public WorldTest {
 protected:
  WebOperationTest() { Lua(fmt::format("url = '{}'", server.Url("/"))); }

  RawServer server{[](const std::string& request) -> std::string {
    const auto asks = [&](const char* path) { return request.find(path) != request.npos; };
    if (asks("/slow")) return RawServer::kSilence;
    if (asks("/reset")) return RawServer::kReset;
    if (asks("/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc";
    if (asks("/query")) return "HTTP/1.1 403 bad hush\r\nContent-Length: 0\r\n\r\n";
    if (asks("/png")) return RawServer::Response(200, Bitmap(3, 2).EncodePng());
    return RawServer::Response(asks("/404") ? 404 : 200, asks("/empty") ? "" : "body");
  }};
};

TEST_F(WebOperationTest, ReportsEveryKindOfEnd) {
  LuaRoutine(R"(
    local result
    local function note(...) result = {...} end
    local function await() repeat Routine.WaitEndOfFrame() until result; local got = result; result = nil; return got end
    local function done(op) note("done", op.text) end
    local function failed(op) note("failed", op.error) end
    WWWUtil.Get(url):Subscribe(done, failed); equal(await(), {"done", "body"})
    WWWUtil.GetFromWebRequest(url .. "empty"):Subscribe(done, failed); equal(await(), {"failed", "Empty Data"})
    WWWUtil.GetConcurrence({url .. "404", url, url .. "reset"}, 0, done, failed); equal(await(), {"done", "body"})
    WWWUtil.GetConcurrence({url .. "404", url .. "reset"}, 0, done, failed); equal(await()[1], "failed")
    HelpFun.GetHttpTxt(url .. "404", note); equal(await()[1], "false")
    HelpFun.PostWebRequest(url, "a=1", note); equal(await(), {"body"})
    HelpFun.DownLoadImage(url .. "png", note); equal(await()[1], HelpFun.m_SpriteList[url .. "png"])
    raises("404", HelpFun.HttpOnlyGetMessage, url .. "404")
    equal(HelpFun.HttpOnlyGetMessage(url .. "cut"), "")
    WWWUtil.GetSafe(url .. "slow", 5):Subscribe(done, failed); equal(await(), {"failed", "Network Timeout"})
    HelpFun.PostWebRequest(url .. "slow", "left running at quit", note))");
}

TEST_F(WebOperationTest, ALookUpAddsNoKeysAndLogsNoToken) {
  BuildSettings::Set("geolocationHost", server.Url().substr(std::size("http://") - 1));
  Lua("Const.Ip138Token = 'hush'; Const.ClientIp = '::1&x=y'; Const.Ip138Token = ''");
  BuildSettings::Clear();
  EXPECT_THAT(server.Requests().at(0), testing::StartsWith("GET /query/?ip=::1%26x%3dy&datatype=txt&token=hush "));
  EXPECT_THAT(log.TakeMessages(), testing::ElementsAre(testing::EndsWith("403 bad ***")));
}

}  // namespace
}  // namespace parlour
