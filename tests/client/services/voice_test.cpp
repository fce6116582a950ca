/*
 * Checks how voice messages and other files travel between the player and an object store, and how
 * requests to such a store are signed. VoiceTest starts a player for each script and talks either
 * to a sample store on this machine or to a raw server that misbehaves on purpose. Scripts wait
 * for the callbacks one at a time and compare what was reported with what lies on disk. The
 * ObjectStoreTest cases need no player: they compare signed addresses with fixed values and send
 * the sample store requests that it must refuse.
 */
#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/text.h"
#include "platform/providers/storage/object_store.h"
#include "platform/web/http.h"
#include "platform/web/storage_signature.h"
#include "service/object_routes.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::HasSubstr;

// The store knows one bucket, one id, one secret and one region, and the settings built in Run
// have to match them. The secret "hush" is a word that would stand out in a log.
class VoiceTest : public testing::Test {
 protected:
  /// Returns the log, which may hold errors but never a secret.
  std::string Run(const std::string& provider, const std::string& endpoint, const std::string& script) {
    // Joins a prelude to the script. An upload or download only starts the transfer, so the
    // helpers wait in heard, frame by frame, for the callback's text and take it off the list;
    // each call is thus paired with its own report. read gives nil for a file that does not exist,
    // which lets the scripts tell it from an empty one.
    const TestApp app = TestApp::Client(fmt::format("local provider, endpoint = '{}', '{}'", provider, endpoint) + R"(
      local data, voices, reports = Engine.Application.persistentDataPath, LuaBridge.CardVoiceMng.instance, {}
      local function settings(secret)
        return ('{"useos": "%s", "endpoint": "%s", "bucket": "talk", "secretid": "id", "secretkey": "%s"}')
            :format(provider, endpoint, secret or "hush")
      end
      local function report(text) reports[#reports + 1] = text end
      local function heard()
        while #reports == 0 do Routine.WaitEndOfFrame() end
        return table.remove(reports, 1)
      end
      local function write(name, bytes) local file = io.open(data .. name, "wb") file:write(bytes) file:close() end
      local function read(name) local file = io.open(data .. name, "rb") return file and file:read("*a") end
      local function upload(id) voices:UploadVoice(id) return heard() end
      local function download(key) voices:DownloadVoice(key) return heard() end
      voices.UploadCallback, voices.DownloadCallback = report, report
    )" + script + "\nprint('script done')");
    std::string log = OutputOf(
        app.Command({"--headless", "--size", "8x8", "--set", "cosEndpoint=" + endpoint, "--set", "cosRegion=north-1"}));
    // The closing line is printed only if the script got past its last check, so finding it shows
    // that no check failed on the way. Secrets and signatures are looked for in every log, also
    // after failed requests, whose messages might quote an address.
    EXPECT_THAT(log, AllOf(HasSubstr("script done"), Not(HasSubstr("hush")), Not(HasSubstr("Signature="))));
    return log;
  }

  LoopbackServer store{[](httplib::Server& server) { AddObjectRoutes(server, {"talk", "id", "hush", "north-1"}); }};
};

TEST_F(VoiceTest, BothProvidersCarryAMessageAndReportFailures) {
  for (const auto& [provider, refusal] :
       {std::pair{"oss", "PutObject e:status 403"}, {"cos", "CosServerException: status 403"}}) {
    SCOPED_TRACE(provider);
    // An empty text reports failure, also before Init. The key holds a space, a plus, a question
    // mark and a folder, so it needs encoding, and the 150000 bytes include zero bytes. A download
    // that fails must keep an existing file and create no new one. Each unusable setting leaves
    // the former one in force, which the upload after the loop proves, while settings that are
    // well formed replace it, so a wrong secret does make both transfers fail.
    const std::string log = Run(provider, store.Url(), R"(
      equal(download("a.3gp"), "")
      voices:Init(settings())
      equal({upload("missing"), read("/voice.3gp")}, {""})

      local key, message = provider .. " 雀+?/1.3gp", ("\0\1\255"):rep(50000)
      write("/voice.3gp", message)
      equal(upload(key:sub(1, -5)), key)
      equal({download(key), read("/" .. key)}, {data .. "/" .. key, message})
      write("/old.3gp", "kept")
      equal({download("old.3gp"), read("/old.3gp"), download("new.3gp"), read("/new.3gp")}, {"", "kept", ""})

      for _, bad in ipairs { '{"secretkey": "hush', '["hush"]', '{"useos": 1}', '{"useos": "' .. provider .. '"}' } do
        voices:Init(bad)
      end
      equal(upload(""), ".3gp")
      voices:Init(settings("wrong"))
      equal({upload("x"), download(key)}, {"", ""}))");
    // Each provider words the refusal in its own way, but both carry the status 403 of the store.
    EXPECT_THAT(log, HasSubstr(refusal));
  }
}

TEST_F(VoiceTest, NoKeyAndNoBadAnswerReplacesAFile) {
  const RawServer server([](const std::string& request) -> std::string {
    // "cut" promises 100 bytes and sends 4, and "moved" answers with a redirect. Any other request
    // gets a good answer with "evil" in it, so a key that should have been refused would leave a
    // file behind.
    if (request.starts_with("GET /talk/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npart";
    return RawServer::Response(request.starts_with("GET /talk/moved") ? 301 : 200, "evil");
  });
  // The first five keys lack the .3gp ending, start with a slash, climb out of the folder or hide
  // another ending behind a zero byte. They must fail on the key alone.
  Run("oss", server.Url(), R"(
    voices:Init(settings())
    for _, key in ipairs { "lua/init/main.lua", "/a.3gp", "../a.3gp", "a/../../a.3gp", "lua/x.lua\0.3gp" } do
      equal(download(key), "")
    end
    for _, key in ipairs { "cut.3gp", "moved.3gp" } do
      write("/" .. key, "kept")
      equal({download(key), read("/" .. key)}, {"", "kept"})
    end)");
  // Only "cut" and "moved" reached the server, once each: none of the refused keys was sent and
  // the redirect was not followed.
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(VoiceTest, TheToolTellsFinishedUploadsFromFailedOnes) {
  // Unlike the voice manager, the tool keeps its first settings: the upload succeeds although Init
  // was called again with a wrong secret. Pull works before it returns, so its file can be read on
  // the next line. The local file "gone" does not exist, which must reach the error callback and
  // not the finish callback.
  Run("oss", store.Url(), R"(
    local tool = OSSTool.Instance
    tool.OnUploadFinish, tool.OnUploadError = report, function(key) report("failed " .. key) end
    raises("useos", tool.Init, tool, "{}")
    tool:Pull("log", data .. "/copy")
    tool:Init(settings())
    tool:Init(settings("wrong"))
    write("/log", "lines")
    tool:PutObject("log", data .. "/log")
    equal(heard(), "log")
    tool:PutObject("gone", data .. "/gone")
    equal(heard(), "failed gone")
    tool:Pull("log", data .. "/copy")
    equal(read("/copy"), "lines")

    -- The new tool's queue takes the place of the first, which therefore stays full.
    local newer = OSSTool.New()
    tool:PutObject("waits", data .. "/log")
    tool:PutObject("refused", data .. "/log")
    equal(heard(), "failed refused")
    newer.OnUploadFinish = report
    newer:PutObject("other", data .. "/log")
    equal(heard(), "other"))");
}

TEST_F(VoiceTest, QuittingEndsTheTransfersUnderWay) {
  // Accepts requests and never answers, so the three transfers are still open when the script
  // ends. The player has to abort them to quit; if it waited for an answer, Run would not return.
  const RawServer silent([](auto&) { return RawServer::kSilence; });
  EXPECT_THAT(Run("cos", silent.Url(), R"(
    voices:Init(settings())
    write("/voice.3gp", "words")
    voices:UploadVoice("a")
    voices:DownloadVoice("b.3gp")
    voices:DownloadVoice("c.3gp")
    Routine.WaitFrames(20))"),
              HasSubstr("CosClientException: Request aborted"));
}

TEST(ObjectStoreTest, SignsAddressesAsTheProtocolSays) {
  const struct {
    const char* endpoint;
    const char* method;
    const char* bucket;
    const char* key;
    const char* address;
    const char* signature;
  } kCases[] = {
      {"store.example", "PUT", "voices", "a b/雀+~.3gp", "https://voices.store.example/a%20b/%E9%9B%80%2B~.3gp?",
       "296217562c3e86bffa1d6b6e6abcb1ca7e32ccd06bc8119ea560ad66d432dff4"},
      {"http://127.0.0.1:8080/", "GET", "talk", "x.3gp", "http://127.0.0.1:8080/talk/x.3gp?",
       "38dd05caf95bdc04f05b1b9299e66408a6c4683f3c5e4eaca12d128608893542"},
  };
  for (const auto& [endpoint, method, bucket, key, address, signature] : kCases) {
    const S3Store store({endpoint, "id", "secret"}, "north-1", 600);
    // The time is passed in and fixed, so the signature is the same at every run. It is the last
    // parameter of the address, since it covers the ones before it.
    EXPECT_THAT(store.SignedUrl(method, bucket, key, 1'700'000'000),
                AllOf(testing::StartsWith(address), HasSubstr("&X-Amz-Expires=600&"),
                      testing::EndsWith(std::string("=") + signature)));
    // A slash in the bucket name would let the name choose the host of the request, so it has to
    // be refused before an address is made.
    EXPECT_THROW(store.PlaceOf("other.example/", "key"), StorageClientError);
  }
}

// The sample's store refuses what a real one refuses, so that a client which signs or digests wrongly fails here.
TEST(ObjectStoreTest, TheSampleStoreRefusesWhatARealStoreRefuses) {
  const LoopbackServer server{[](httplib::Server& routes) {
    AddObjectRoutes(routes, {"talk", "id", "hush", "north-1"});
  }};
  const std::string body = "words";
  const auto statusOf = [](const HttpRequest& request) {
    const HttpResponse response = SendAndWait(request);
    return fmt::format("{} {}", response.status, response.body);
  };
  // The body stays "words" whatever digest is passed, and the digest given is the one that is
  // signed. A wrong one therefore comes with a valid signature, and the refusal has to come from
  // the check of the body.
  const auto signedHeader = [&](const std::string& md5) {
    HttpRequest request{.method = "PUT", .url = server.Url("/talk/a.3gp"), .body = body};
    const StorageRequestSignature signature{.method = "PUT",
                                            .contentMd5 = md5,
                                            .contentType = "application/octet-stream",
                                            .date = StorageRequestSignature::CurrentDate(),
                                            .resource = "/talk/a.3gp"};
    request.headers.Set("Content-MD5", md5);
    request.headers.Set("Content-Type", signature.contentType);
    // Sends the same text that was signed. Asking for the current date a second time could give a
    // later second and spoil the signature.
    request.headers.Set("Date", signature.date);
    request.headers.Set("Authorization", signature.Authorization("id", "hush"));
    return request;
  };
  // The replacement is made after signing, so it alters an address that was valid until then.
  const auto signedAddress = [&](const std::string& region, const std::string& from, const std::string& to) {
    const S3Store store({server.Url(), "id", "hush"}, region, 600);
    return HttpRequest{.url = ReplaceAll(store.SignedUrl("GET", "talk", "a.3gp", std::time(nullptr)), from, to)};
  };
  const std::string md5 = ToBase64(Digest(DigestKind::Md5, body));
  // This upload must come before the download below, which asks for the object it stores.
  EXPECT_THAT(statusOf(signedHeader(md5)), testing::StartsWith("200"));
  EXPECT_THAT(statusOf(signedAddress("north-1", "", "")), testing::StartsWith("200"));

  // The signed address names the day in UTC, so the local date would not always be found in it.
  const std::string day = fmt::format("{:%Y%m%d}", fmt::gmtime(std::time(nullptr)));
  const struct {
    HttpRequest request;
    const char* refusal;
  } kCases[] = {
      {signedHeader(ToBase64(Digest(DigestKind::Md5, "other"))), "400 <Error><Code>BadDigest"},
      {signedHeader("not a digest"), "400 <Error><Code>InvalidDigest"},
      {signedAddress("south-2", "", ""), "400 <Error><Code>AuthorizationQueryParametersError"},
      {signedAddress("north-1", "%2F" + day, "%2F19991231"), "400 <Error><Code>AuthorizationQueryParametersError"},
      {signedAddress("north-1", "&X-Amz-Signature=", "&X-Amz-Signature=0"), "403 <Error><Code>SignatureDoesNotMatch"},
  };
  for (const auto& [request, refusal] : kCases)
    EXPECT_THAT(statusOf(request), testing::StartsWith(refusal)) << request.url;
}

}  // namespace
}  // namespace parlour
