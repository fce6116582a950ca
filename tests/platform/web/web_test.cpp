/*
 * Sends real HTTP requests to small servers on the loopback interface and checks both the bytes
 * that go out and how answers and failures are reported. WebTest owns a scripted RawServer whose
 * Answer method picks a reply by path, some of them cut off, silent or slow. Script tests send
 * through the global fetch, which waits inside a routine, while C++ tests call SendAndWait.
 * Several tests count connections or answers, so they wait until the server has finished an answer
 * before they send the next request.
 */
#include <future>

#include "base/files.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

class WebTest : public WorldTest {
 protected:
  WebTest() {
    // The server member is already running here, because members are initialised before the
    // constructor's body.
    Scripts().SetGlobal("server", Box(server.Url()));
    Lua("Request = Engine.Networking.WebRequest; function fetch(request) Routine.Wait(request:Send()) return request "
        "end");
  }

  std::string Answer(const std::string& request) const {
    // Looks for the path between two spaces, as it stands in a request line. A path with a query
    // therefore matches none of the cases and gets the last answer.
    const auto asks = [&](std::string_view path) { return request.find(fmt::format(" {} ", path)) != request.npos; };
    if (asks("/missing")) return RawServer::Response(404, "no");
    if (asks("/moved")) return RawServer::Response(302, "", "Location: /\r\nX-Old: 1\r\n");
    // Leads from HTTP to a local file that does exist, so a client that followed it would return
    // "secret" and not an error.
    if (asks("/to-file")) return RawServer::Response(302, "", "Location: file://" + secret + "\r\n");
    // Announces nine bytes and sends four.
    if (asks("/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\npart";
    if (asks("/part"))
      return "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-3/9\r\nContent-Length: 4\r\n\r\npart";
    if (asks("/reset")) return RawServer::kReset;
    if (asks("/silent")) return RawServer::kSilence;
    // Sends header lines with pauses between them and no blank line, so the head is never
    // complete.
    if (asks("/trickle")) return "HTTP/1.1 200 OK\r\n" + Repeat(std::string(RawServer::kPause) + "X-Line: 1\r\n", 20);
    if (asks("/drip"))
      return "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n" + Repeat(std::string(RawServer::kPause) + "x", 20);
    // The body is a three-byte byte order mark and six bytes of text, so nine bytes are counted
    // while the script's text leaves out the mark. The two spellings of the header are one name
    // and read as "1,2".
    return RawServer::Response(200, "\xEF\xBB\xBF你好", "X-Tile: 1\r\nx-tile: 2\r\n");
  }

  const ScratchFolder folder;
  // The space, "#" and "%41" all mean something else in a URL, so a path taken wrongly would miss
  // this file.
  const std::string secret = folder.Write("a b#%41.txt", "secret");
  // Declared last because its handler uses secret, which in turn needs folder. Members are
  // destroyed in reverse, so the server goes before the data it answers with.
  const RawServer server{[this](const std::string& request) { return Answer(request); }};
};

TEST_F(WebTest, RequestsGoOutByteForByte) {
  // Get keeps "..", braces and "%zz" as they are but escapes spaces, line breaks, control
  // characters and non-ASCII text. Post escapes a text body, Put and PolledRequest send theirs
  // raw, and a form turns from urlencoded into multipart once it has a file. The last request has
  // a malformed method and must fail before it is sent, so the server sees six requests and not
  // seven.
  LuaRoutine(R"(
    fetch(Request.Get(server .. "/a/../b c\r\n中?x={\"%zz\"}|&y=\127"))
    local post = Request.Post(server, "a b&c=(*)é")
    post:SetHeader("content-type", "application/json")
    post:SetHeader("X-Empty", "")
    raises("line break", post.SetHeader, post, "X-Evil", "1\r\nHost: elsewhere")
    raises("not a valid", post.SetHeader, post, "X\nY", "1")
    fetch(post)
    fetch(Request.Put(server, "\0raw"))
    local form = Engine.WebForm()
    form:AddField("k y", 1)
    Routine.Wait(Engine.PolledRequest(server, form))
    form:AddFile("voice", "bytes", 'a"\r\n.3gp')
    fetch(Request.Post(server, form))
    Routine.Wait(Engine.PolledRequest(server, "a b", { session = "s" }))
    assert(fetch(Request(server, "GET / HTTP/1.1\r\n")).isNetworkError)
  )");
  // The length of 8 in the Put case is needed because the expected text contains a zero byte,
  // where a plain literal would end.
  EXPECT_THAT(server.Requests(),
              ElementsAre(StartsWith("GET /a/../b%20c%0D%0A%E4%B8%AD?x={\"%zz\"}|&y=%7F HTTP/1.1\r\n"),
                          AllOf(StartsWith("POST / "), HasSubstr("content-type: application/json\r\nX-Empty:\r\n"),
                                Not(HasSubstr("urlencoded")), EndsWith("\r\n\r\na%20b%26c%3d(*)%c3%a9")),
                          AllOf(StartsWith("PUT / "), EndsWith(std::string("\r\n\r\n\0raw", 8))),
                          AllOf(HasSubstr("x-www-form-urlencoded"), EndsWith("\r\n\r\nk%20y=1")),
                          AllOf(HasSubstr("multipart/form-data; boundary="), HasSubstr("name=\"k y\"\r\n\r\n1\r\n"),
                                HasSubstr("filename=\"a%22%0D%0A.3gp\"")),
                          AllOf(HasSubstr("session: s\r\n"), EndsWith("\r\n\r\na b"))));
}

TEST_F(WebTest, AnswersAndFailuresAreToldApart) {
  // A 404 is an HTTP error that keeps its body, while a network error reports status 0 and no
  // text, even for "/cut", which had already delivered a 200 and four bytes. Headers of the
  // redirection itself do not appear in the final answer. Abort takes effect at once, without a
  // frame in between.
  LuaRoutine(R"(
    local moved = fetch(Request.Get(server .. "/moved"))
    equal({ moved.status, moved.text, moved.downloadedBytes, moved:GetResponseHeader "X-TILE", moved.error }, { 200, "你好", 9, "1,2" })
    equal(moved.responseHeaders["X-Old"], nil)
    local missing = fetch(Request.Get(server .. "/missing"))
    equal({ missing.isHttpError, missing.isNetworkError, missing.error, missing.text }, { true, false, "HTTP/1.1 404 Status", "no" })

    for _, url in ipairs { server .. "/cut", server .. "/reset", server .. "/to-file", "ftp://127.0.0.1/", "", "file:///none" } do
      local request = fetch(Request.Get(url))
      equal({ url, request.isNetworkError, request.status, request.text, #request.error > 0 }, { url, true, 0, "", true })
    end

    local slow = Request.Get(server .. "/silent")
    slow.timeout = 0.05
    equal(fetch(slow).error, "Request timeout")
    local aborted = Engine.PolledRequest(server .. "/silent")
    aborted:Abort()
    equal({ aborted.isDone, aborted.error }, { true, "Request aborted" })
  )");
}

TEST_F(WebTest, FilesAreReadAndSavedWhole) {
  EXPECT_EQ(SendAndWait({.url = "file://" + secret}).body, "secret");
  // The same file by its escaped name: "%25" stands for the percent sign, so "%2541" is the
  // literal "%41".
  EXPECT_EQ(SendAndWait({.url = "file://" + folder / "a%20b%23%2541.txt"}).body, "secret");
  // The file already has content, which must survive a failed download. "/part" fails here because
  // a 206 was not asked for.
  for (const char* path : {"/missing", "/cut", "/part"}) {
    EXPECT_NE(SendAndWait({.url = server.Url(path), .saveTo = secret}).error, "") << path;
    EXPECT_EQ(ReadFile(secret), "secret");
  }
  EXPECT_EQ(SendAndWait({.url = server.Url(), .saveTo = secret}).error, "");
  EXPECT_THAT(ReadFile(secret), EndsWith("你好"));
  HttpRequest asked{.url = server.Url("/part"), .saveTo = secret};
  // With a range requested, the same 206 answer is a success and its four bytes replace the file.
  asked.headers.Set("Range", "bytes=0-3");
  EXPECT_EQ(SendAndWait(std::move(asked)).error, "");
  EXPECT_EQ(ReadFile(secret), "part");
}

TEST_F(WebTest, ATransferNeedsNoFramesAndReusesItsConnection) {
  std::set<int> ports;
  const std::string large(8 << 20, 'x');
  const LoopbackServer store([&](httplib::Server& routes) {
    routes.Get("/", [&](const httplib::Request& request, httplib::Response& response) {
      // The port on the client's side differs between connections that are open together, so a
      // single port after three requests means that one connection served them all.
      ports.insert(request.remote_port);
      response.set_content(large, "text/plain");
    });
  });
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of 8 MiB.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SendAndWait({.url = store.Url("/")}).body == large);
  EXPECT_EQ(ports.size(), 1u);
}

TEST_F(WebTest, BytesBeyondAnAnswerNeverAnswerTheNextRequest) {
  // A complete answer in itself, so a client that reused the connection would take it for the
  // reply to its next request.
  const std::string forged = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nEVIL!";
  const std::map<std::string, std::string> answers = {
      {"/sized", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"},
      {"/chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n"},
      {"/empty", "HTTP/1.1 204 No Content\r\n\r\n"},
      {"/padded", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody" + std::string(60'000, ' ')},
  };
  const RawServer keeping(
      [&](const std::string& request) {
        for (const auto& [path, answer] : answers) {
          // The pause lets the client finish with the proper answer first, so the extra bytes
          // arrive while the connection lies idle.
          if (request.starts_with("GET " + path + " ")) return answer + std::string(RawServer::kPause) + forged;
        }
        return std::string("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ngood");
      },
      true);
  int answered = 0;
  for (const auto& [path, answer] : answers) {
    EXPECT_EQ(SendAndWait({.url = keeping.Url(path)}).body, path == "/empty" ? "" : "body");
    // Until the bytes after the answer have come too.
    ++answered;
    // Without this wait the next request could go out before the extra bytes arrive, and the case
    // would not be tested.
    StepUntil([&] { return keeping.AnswerCount() == answered; });
    EXPECT_EQ(SendAndWait({.url = keeping.Url("/next")}).body, "good") << path;
    ++answered;
  }
  // A connection that behaves stays in use.
  EXPECT_EQ(SendAndWait({.url = keeping.Url("/next")}).body, "good");
  // Each of the four answers spoils the connection it came on, so the "/next" after it opens
  // another, which the following case then reuses. With the first connection that makes 1 + 4 = 5.
  EXPECT_EQ(keeping.ConnectionCount(), 1 + static_cast<int>(answers.size()));
}

// The first kept connection has bytes waiting, and so does the one to where the answer on the new connection leads.
TEST_F(WebTest, EveryRequestOfATransferIsLookedAtBeforeItGoesOnAKeptConnection) {
  const std::string forged = std::string(RawServer::kPause) + "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nEVIL!";
  const auto good = [](std::string_view body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
  };
  const RawServer there(
      [&](const std::string& request) {
        // Echoes the request as the body, so the test can read which method, headers and content
        // arrived here.
        return request.starts_with("GET /stray ") ? good("") + forged : good(request);
      },
      true);
  const RawServer here(
      [&](const std::string& request) {
        if (request.starts_with("GET /stray ")) return good("") + forged;
        // Takes the status from the path: "/to/307" yields "307".
        const std::string status = request.substr(request.find("/to/") + 4, 3);
        return fmt::format("HTTP/1.1 {} Moved\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", status,
                           there.Url("/last"));
      },
      true);
  struct Case {
    std::string method, status, sentThere;
  };
  // A 302 leaves GET as it is, a 307 repeats the POST with its body, and a 303 turns the POST into
  // a GET without one.
  for (const auto& [method, status, sentThere] :
       std::vector<Case>{{"GET", "302", "GET /last "}, {"POST", "307", "POST /last "}, {"POST", "303", "GET /last "}}) {
    // Leaves one idle connection with unread bytes at both servers, so the first request and the
    // redirected one each meet such a connection.
    for (const RawServer* server : {&there, &here}) {
      const int answered = server->AnswerCount();
      EXPECT_EQ(SendAndWait({.url = server->Url("/stray")}).body, "");
      StepUntil([&] { return server->AnswerCount() == answered + 1; });
    }
    HttpRequest request{.method = method, .url = here.Url("/to/" + status), .body = "sent"};
    request.headers.Set("Authorization", "hush");
    const HttpResponse response = SendAndWait(std::move(request));
    // As libcurl would have asked there without the detour: the method the redirection calls for, without the
    // credentials that were meant for here.
    EXPECT_THAT(response.body, StartsWith(sentThere)) << method << " " << status;
    EXPECT_THAT(response.body, Not(HasSubstr("hush")));
    // The body may only arrive where the method is still POST.
    EXPECT_EQ(response.body.ends_with("sent"), sentThere.starts_with("POST"));
    // What was answered once is not asked again.
    EXPECT_EQ(
        std::ranges::count_if(here.Requests(), [&](auto& sent) { return sent.find("/to/" + status) != sent.npos; }), 1);
  }
}

TEST_F(WebTest, ProgressIsToldWhileTheAnswerArrives) {
  std::promise<void> rest;
  const LoopbackServer store([sent = rest.get_future().share()](httplib::Server& routes) {
    routes.Put("/", [sent](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(8, "text/plain", [sent](size_t offset, size_t, httplib::DataSink& sink) {
        // The first call sends four of the eight bytes, and the second waits until the test has
        // looked at the half-way state. The limit of 30 seconds lets the server finish even if the
        // test never gives the signal.
        if (offset > 0) sent.wait_for(std::chrono::seconds(30));
        return sink.write("half", 4);
      });
    });
  });
  Scripts().SetGlobal("store", Box(store.Url("/")));
  Lua("put = Request.Put(store, ('x'):rep(100000)) put:Send()");
  const auto value = [&](const char* expression) { return Scripts().RunText(fmt::format("return {}", expression)); };
  StepUntil([&] { return Unbox<double>(value("put.downloadedBytes")) == 4; });
  // Four of eight bytes make 0.5, while the upload is already complete.
  Lua("equal({ put.downloadProgress, put.uploadProgress, put.isDone }, { 0.5, 1, false })");
  rest.set_value();
  StepUntil([&] { return Unbox<bool>(value("put.isDone")); });
  Lua("equal({ put.text, put.downloadProgress }, { 'halfhalf', 1 })");
}

TEST_F(WebTest, AStallTimesOutAndQuittingFreesWaitingThreads) {
  EXPECT_EQ(SendAndWait({.url = server.Url("/silent"), .stallTimeout = 0.05}).error, "Request timeout");
  // The head must come whole in time, the body a piece at a time.
  EXPECT_EQ(SendAndWait({.url = server.Url("/trickle"), .stallTimeout = 0.2}).error, "Request timeout");
  // Twenty bytes with a pause before each take longer in total than the time-out, yet the body
  // comes whole, since each new piece starts the wait afresh.
  EXPECT_EQ(SendAndWait({.url = server.Url("/drip"), .stallTimeout = 0.2}).body, std::string(20, 'x'));

  const WebSystem web;
  // Taken before the request starts, so the wait below knows when it has reached the server and
  // the thread is really waiting for an answer.
  const size_t asked = server.Requests().size();
  auto waiting = std::async(std::launch::async, [&] { return SendAndWait({.url = server.Url("/silent")}); });
  StepUntil([&] { return server.Requests().size() == asked + 1; });
  world.Quit();
  EXPECT_EQ(waiting.get().error, "Request aborted");
  // A request made after quitting ends in the same way and does not wait for the server.
  EXPECT_EQ(SendAndWait({.url = server.Url()}).error, "Request aborted");
}

// Each server sends at its own pace while the others wait. On a loaded machine, the pieces of a flowing body still
// come well within the time-out, which they beat ten times over, and well above the slowest rate, which they beat
// 160 times over; and a silence or a head that lasts four times the time-out is still seen as one.
TEST_F(WebTest, ABlockingGetTakesAFlowingBodyWholeAndCutsADrip) {
  constexpr double kSeconds = 0.5;
  const std::string pause(RawServer::kPause);
  const std::string piece(4096, 'p');
  const std::string whole = Repeat(piece, 24);
  const std::string large(4 << 20, 'l');
  const auto head = [](size_t length) { return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", length); };
  // A chunk starts with its size in hexadecimal, so 4096 bytes are announced as "1000".
  const std::string chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
  struct Case {
    std::string name;
    std::string answer;
    /// None when it is cut.
    std::optional<std::string> body;
  };
  const std::vector<Case> cases = {
      // 1.2 seconds of body at 80 KB a second however it is framed, and a large one at once.
      {"sized", head(whole.size()) + Repeat(pause + piece, 24), whole},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + Repeat(pause + chunk, 24) + "0\r\n\r\n",
       whole},
      {"unsized", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + Repeat(pause + piece, 24), whole},
      {"large", head(large.size()) + large, large},
      // The body of a redirection, which is read past, flows as well.
      {"redirected",
       fmt::format("HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: {}\r\n\r\n", 30 * piece.size()) +
           Repeat(pause + piece, 30),
       "next"},
      // A byte within each time-out, a head a line at a time, and one silence longer than the time-out.
      {"drip", head(60) + Repeat(pause + "x", 60), std::nullopt},
      {"trickle", "HTTP/1.1 200 OK\r\n" + Repeat(pause + "X-Line: 1\r\n", 40), std::nullopt},
      {"gap", head(whole.size()) + piece + Repeat(pause, 40) + Repeat(piece, 23), std::nullopt},
  };
  // Declared before the futures, whose destructors wait for their async tasks. On an early return
  // the requests therefore end before their servers do.
  std::vector<std::unique_ptr<RawServer>> servers;
  std::vector<std::future<HttpResponse>> responses;
  for (const Case& each : cases) {
    // Captures a reference to an element of cases, which outlives the servers, so the handler
    // remains valid after this round of the loop.
    const auto answer = [&](const std::string& request) {
      return request.starts_with("GET /next ") ? RawServer::Response(200, "next") : each.answer;
    };
    // The unsized body has no length, and only closing the connection marks its end, so that
    // server must not keep it open.
    servers.push_back(std::make_unique<RawServer>(answer, each.name != "unsized"));
    responses.push_back(std::async(
        std::launch::async, [url = servers.back()->Url("/")] { return SendAndWait(BoundedGet(url, kSeconds)); }));
  }
  // The results are collected after all requests have started, so the whole test takes about as
  // long as its slowest case.
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& each = cases[i];
    const HttpResponse response = responses[i].get();
    if (each.body) {
      EXPECT_EQ(response.error, "") << each.name;
      EXPECT_EQ(response.body.size(), each.body->size()) << each.name;
      EXPECT_TRUE(response.body == *each.body) << each.name;
    } else {
      EXPECT_EQ(response.error, "Request timeout") << each.name;
      // A drip and a gap are cut within the body, whereas the trickle runs out of time before its
      // head is complete and so does not count as cut short.
      EXPECT_EQ(response.isCutShort, each.name != "trickle") << each.name;
    }
  }
  // The connection that carried a slow body whole carries the next request.
  EXPECT_EQ(SendAndWait(BoundedGet(servers[0]->Url("/next"), kSeconds)).body, "next");
  EXPECT_EQ(servers[0]->ConnectionCount(), 1);
}

TEST_F(WebTest, AnUnknownCertificateIsRefused) {
  const std::string key = folder / "key.pem";
  const std::string certificate = folder / "certificate.pem";
  // The certificate is signed with its own key, so no known authority stands behind it. "-nodes"
  // leaves the key unencrypted, and the server can load it without a passphrase.
  OutputOf({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
            "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
  // No routes are needed, because the connection has to fail in the TLS handshake, before a
  // request is sent.
  const LoopbackServer secure([](httplib::Server&) {},
                              std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
  EXPECT_THAT(SendAndWait({.url = fmt::format("https://127.0.0.1:{}/", secure.Port())}).error,
              HasSubstr("certificate"));
}

}  // namespace
}  // namespace parlour
