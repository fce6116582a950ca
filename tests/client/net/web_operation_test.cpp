/*
 * Drives the web helpers of the scripts against a loopback server whose answer depends on the
 * path, from a plain body to silence, a reset or a part of a file. Most scripts run as routines
 * that start an operation, wait frame by frame for its callback and compare what it was given. The
 * C++ side then checks the recorded requests and the logged problems. The blocking helpers are
 * called directly and return their result.
 */
#include "platform/device/build_settings.h"
#include "platform/render/bitmap.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

// Answers of four bytes that hold all of a file only when they are a success and name no part.
const std::map<std::string, std::string> kHeads = {
    {"/part", "206 Partial Content\r\nContent-Range: bytes 0-3/1000"},
    {"/choices", "300 Multiple Choices"},
    {"/accepted", "202 Accepted"},
    {"/first-of-more", "200 OK\r\nContent-Range: bytes 0-3/1000"},
    {"/last-of-more", "200 OK\r\nContent-Range: bytes 1-4/5"},
    {"/unsatisfied", "200 OK\r\nContent-Range: bytes */4"},
    {"/all-in-range", "200 OK\r\nContent-Range: BYTES 0-3/4"},
    {"/through-proxy", "203 Non-Authoritative Information"},
    {"/all-as-part", "206 Partial Content\r\nContent-Range: bytes 0-3/4"},
};

class WebOperationTest : public WorldTest {
 protected:
  // The body runs after the server member has been built, so its address is known here. The url
  // ends in a slash, and scripts append the name of the answer they want.
  WebOperationTest() { Lua(fmt::format("url = '{}'", server.Url("/"))); }

  // The first match in the request text wins, so the order counts. The slash belongs to each key:
  // "/part" does not match a request for "/all-as-part". A cut answer promises nine bytes and
  // sends three, and "/nowhere" redirects without naming a place.
  RawServer server{[](const std::string& request) -> std::string {
    const auto asks = [&](const char* path) { return request.find(path) != request.npos; };
    if (asks("/slow")) return RawServer::kSilence;
    if (asks("/reset")) return RawServer::kReset;
    if (asks("/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc";
    if (asks("/query")) return "HTTP/1.1 403 bad hush\r\nContent-Length: 0\r\n\r\n";
    if (asks("/nowhere")) return "HTTP/1.1 302 Found\r\nContent-Length: 4\r\n\r\npage";
    for (const auto& [path, status] : kHeads) {
      if (asks(path.c_str())) return fmt::format("HTTP/1.1 {}\r\nContent-Length: 4\r\n\r\npart", status);
    }
    if (asks("/png")) return RawServer::Response(200, Bitmap(3, 2).EncodePng());
    return RawServer::Response(asks("/404") ? 404 : 200, asks("/empty") ? "" : "body");
  }};
};

TEST_F(WebOperationTest, ReportsEveryKindOfEnd) {
  // await clears result before it returns, so each check waits for its own callback and cannot
  // pass on an earlier one. GetConcurrence succeeds if one of its addresses does, here the second
  // of three, and fails only when both of two fail. The last post gets no answer and is still
  // running when the test ends.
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

TEST_F(WebOperationTest, PostsCarryTheirBodiesAndABrokenOperationIsSilent) {
  // isBreak is set before a frame has passed, and the three callbacks raise if they are called.
  // After the transfer is done, two more frames give a late report time to show itself. The text
  // can still be read from the broken operation.
  LuaRoutine(R"(
    local function fail() error "a broken operation reported" end
    local function await(operation)
      local text
      operation:Subscribe(function() text = operation.text end)
      repeat Routine.WaitFrames() until text
    end
    local form = Engine.WebForm()
    form:AddField("tile", "a&b")
    await(WWWUtil.Post(url .. "form", form))
    await(WWWUtil.Post_Data(url .. "raw", "\1\2", { ["X-Seat"] = "east" }))

    local broken = WWWUtil.Get(url):SubscribeWithProgress(fail, fail, fail)
    broken.isBreak = true
    repeat Routine.WaitFrames() until broken.www.isDone
    Routine.WaitFrames(2)
    equal(broken.text, "body"))");
  using testing::AllOf, testing::EndsWith, testing::HasSubstr, testing::StartsWith;
  // The indices are fixed because the script waits for the first post to be answered before it
  // sends the second.
  EXPECT_THAT(server.Requests().at(0), AllOf(StartsWith("POST /form "), EndsWith("\r\n\r\ntile=a%26b")));
  EXPECT_THAT(server.Requests().at(1), AllOf(StartsWith("POST /raw "), HasSubstr("X-Seat: east"), EndsWith("\n\1\2")));
}

TEST_F(WebOperationTest, ADownloadSavesOnlyAWholeAnswer) {
  const ScratchFolder folder;
  Scripts().SetGlobal("file", Box(folder / "new/file"));
  // Both functions must behave alike, and the file is deleted first so that the second round
  // starts without it. Every partial answer has four bytes, so the length alone proves nothing:
  // 1-4/5 lacks the first byte, while 0-3/4 is whole even with status 206. Failures must leave the
  // earlier download alone, hence the final look for "body". A call followed by another argument
  // yields only its text, so progress is compared only where the call ends a table.
  LuaRoutine(R"(
    for _, name in ipairs { "DownloadFile", "DownloadFileWithWebRequest" } do
      local function download(path, target)
        local result, progress
        FileUtility[name](url .. path, target, function(text) result = text end, function(now) progress = now end)
        repeat Routine.WaitFrames() until result
        return result, progress
      end
      FileUtility.Delete(file)
      equal({ download("", file) }, { "download sucess", 1 })
      equal(download("empty", file), "Empty Data")
      assert(download("404", file):find "404")
      equal(download("nowhere", file), "HTTP/1.1 302 Found")
      equal(download("first-of-more", file), "HTTP/1.1 200 OK, for bytes 0-3/1000")
      for _, path in ipairs { "part", "choices", "accepted", "first-of-more", "last-of-more", "unsatisfied" } do
        local said = download(path, file)
        assert(said:find "^HTTP/1%.1 %d%d%d ", path .. ": " .. said)
      end
      for _, path in ipairs { "all-in-range", "through-proxy", "all-as-part" } do
        equal({ path, download(path, file .. path) }, { path, "download sucess", 1 })
        equal(FileUtility.ReadAllText(file .. path), "part")
      end
      assert(download("cut", file) ~= "download sucess")
      equal(download("", file .. "/below"), "save file error")
      equal(FileUtility.ReadAllText(file), "body")
    end)");
  // One problem for each of the two rounds.
  EXPECT_EQ(log.TakeProblems().size(), 2u);
}

TEST_F(WebOperationTest, ABlockingReadFallsBackOnItsDefault) {
  // The limit of 0.05 runs out while the server stays silent, whereas 60 leaves the first two
  // calls time to be answered. Either failure returns the default and logs its own message.
  Lua(R"(
    equal(HelpFun.GetTxtMessage(url, "default", 60), "body")
    equal(HelpFun.GetTxtMessage(url .. "404", "default", 60), "default")
    equal(HelpFun.GetTxtMessage(url .. "slow", "default", 0.05), "default"))");
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("GetTxtMessage error "),
                                                       testing::HasSubstr("GetTxtMessage out time")));
}

TEST_F(WebOperationTest, ALookUpAddsNoKeysAndLogsNoToken) {
  // size counts the terminating zero of the literal, hence the minus one: seven characters are cut
  // and the bare host remains.
  BuildSettings::Set("geolocationHost", server.Url().substr(std::size("http://") - 1));
  Lua("Const.Ip138Token = 'hush'; Const.ClientIp = '::1&x=y'; Const.Ip138Token = ''");
  BuildSettings::Clear();
  // The token is emptied right after ClientIp is set, yet the request carries it, so the
  // assignment itself must send the look-up. The & and = of the address are encoded and cannot
  // start a key of their own. The server repeats the token in its reason phrase, which the log has
  // to mask.
  EXPECT_THAT(server.Requests().at(0), testing::StartsWith("GET /query/?ip=::1%26x%3dy&datatype=txt&token=hush "));
  EXPECT_THAT(log.TakeMessages(), testing::ElementsAre(testing::EndsWith("403 bad ***")));
}

}  // namespace
}  // namespace parlour
