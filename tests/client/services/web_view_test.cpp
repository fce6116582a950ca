/*
 * Drives a real browser view from Lua inside a headless player and checks what comes back through
 * Lua callbacks. Fixture tests hand a script to `Run`, which starts the player against a local
 * HTTP server and judges the run by its printed output. Loads, messages and key codes arrive some
 * frames later, so scripts act first and then wait on a queue of reports, which makes the order of
 * calls and waits significant. The last test needs no server and works on frame geometry instead.
 */
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

constexpr const char* kPage = R"html(<!doctype html><meta charset="utf-8">
  <body style="margin: 0; height: 2000px">
  <div style="height: 100px; background: #f00" onclick="location = 'game://hit?at=' + event.clientX + '%20' + event.clientY"></div>
  <input id="field" style="display: block; height: 50px; width: 100%">)html";

/// Runs a script in the real player, with `site` serving the page and `ex` a view whose reports `heard()` waits for.
class WebViewTest : public testing::Test {
 protected:
  // Reports queue up in arrival order and `heard()` removes the oldest, so a report nobody
  // expected is not lost but shifts the result of the next `heard()`. It waits without a limit of
  // its own. `evaluate` relies on the queue being empty when it is called.
  void Run(std::string_view script, const std::vector<std::string>& environment = {}) {
    // Only the short first line goes through `fmt::format`; the rest is appended as it stands, so
    // braces in the Lua code are not doubled.
    const TestApp app = TestApp::Client(fmt::format("site, scratch = '{}', '{}'", server.Url(), folder.Path()) + R"(
      require "WebViewEx"
      local reports = {}
      local function report(...) reports[#reports + 1] = { ... } end
      local function heard()
        while #reports == 0 do Routine.WaitEndOfFrame() end
        return table.remove(reports, 1)
      end
      local ex = Engine.SceneObject("Page"):AddComponent(WebViewEx)
      raises("Init", ex.Load, ex, site)
      ex:Init(true)
      ex.onLoadComplete, ex.onReceivedMessage = report, report
      local function evaluate(script)
        ex:EvaluatingJavaScript(script)
        return heard()
      end
    )" + std::string(script) + "\nprint('script done')");
    auto command = app.Command({"--headless", "--size", "400x400"});
    // `env` has to be the first word, since it takes the words after its assignments as the
    // program to run.
    command.insert(command.begin(), environment.begin(), environment.end());
    ExpectNoProblems(log = OutputOf(WithBrowserSandbox(command)));
    // The marker is the script's last statement, so a script that stops early fails here even if
    // its output shows no problem.
    EXPECT_THAT(log, testing::HasSubstr("script done"));
  }

  LoopbackServer server{[](httplib::Server& routes) {
    routes.Get("/page", [](auto&, httplib::Response& response) { response.set_content(kPage, "text/html"); });
    routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // A status other than 200 shows that the number Lua receives comes from the response and is
      // not a constant.
      response.status = 202;
      response.set_header("Set-Cookie", "served=yes");
      response.set_content(fmt::format("{}|{}|{}", request.get_header_value("X-Seat"),
                                       request.get_header_value("Cookie"), request.get_header_value("User-Agent")),
                           "text/plain");
    });
  }};
  ScratchFolder folder;
  std::string log;
};

// With the page's corner 10 from the left and 20 from the top, its first pixel is (10, 379)
// counted from the bottom, and a tap at (60, 350) lands at 60 - 10 = 50 and 400 - 350 - 20 = 30.
// Field text and scrolling are polled because input reaches the page later. The last evaluation is
// left pending on purpose of the check that destroying the view drops its report.
TEST_F(WebViewTest, APageShowsTakesInputAndTalksToLua) {
  Run(R"(
    ex:SetMargins(10, 20, 300, 200)
    ex:AddUrlScheme("Game")
    ex:SetBackgroundColor(0, 0, 1, 0.5)
    ex:Load(site .. "/page")
    equal(heard(), {200, site .. "/page"})
    ex:Show(true, Browser.Edge.Bottom, 0.1, function() report("shown") end)
    equal(heard(), {"shown"})

    require "Engine.Texture2D"
    require "Engine.KeyCode"
    local screen = Engine.Texture2D(400, 400)
    repeat
      Routine.WaitEndOfFrame()
      screen:ReadPixels(Engine.Rect(0, 0, 400, 400))
    until screen:GetPixel(10, 379).r == 1
    near(screen:GetPixel(9, 379), {r = 0, b = 0})
    near(screen:GetPixel(10, 380), {r = 0, b = 0})
    near(screen:GetPixel(100, 190), {r = 0, b = 0.5}, 0.01)

    tap({60, 350})
    equal(heard(), {"game://hit?at=50%2030"})
    Engine.InputFeed.MoveMouse({x = 60, y = 260})
    Engine.InputFeed.PressMouse()
    Engine.InputFeed.ReleaseMouse()
    typeText("a雀x")
    ex.onReceivedKeyCode = report
    press("Backspace")
    equal(heard(), {8})
    while evaluate("field.value")[2] ~= "a雀" do end
    Engine.InputFeed.TurnWheel({x = 0, y = -1})
    while evaluate("scrollY > 0")[2] ~= "true" do end

    ex:AddJavaScript("function twice(x) { return [x, x] }")
    equal(evaluate([[twice(3)]]), {"0", "[3,3]"})
    equal(evaluate([[missing()]])[1], "-1")
    ex:EvaluatingJavaScript("1")
    ex.sceneObject:DestroyNow()
    Routine.WaitFrames(10)
    equal({reports, Engine.SceneObject.Find("Browser page")}, {{}}))");
}

// The header value with a line break must be refused and leave the earlier "3" in place, which the
// echoed "3|seat=east|Tester/1" confirms. After the second `Init`, one `LoadHTMLString` is
// expected to give two identical reports, and both are consumed.
TEST_F(WebViewTest, RequestsCarryHeadersAndCookiesAndMakeAHistory) {
  Run(R"(
    WebViewEx.SetCookie(site .. "/", "seat=east", false)
    ex:SetHeaderField("X-Seat", "3")
    assert(not pcall(ex.SetHeaderField, ex, "X-Seat", "3\r\nHost: other"))
    ex:SetUserAgent("Tester/1")
    ex:Load(site .. "/echo")
    equal(heard(), {202, site .. "/echo"})
    equal(evaluate("document.body.innerText"), {"0", "3|seat=east|Tester/1"})
    equal({WebViewEx.GetCookie(site .. "/", "served"), ex.userAgent, ex:CanGoBack()}, {"yes", "Tester/1", false})

    ex:CleanCache()
    ex:Load(site .. "/page")
    heard()
    ex:GoBack()
    equal({heard()[2], ex:CanGoForward()}, {site .. "/echo", true})

    ex.webView.onPageError:AddListener(function() report("failed") end)
    ex:Load("file://" .. scratch .. "/missing.html")
    equal(heard(), {"failed"})
    ex:Init(true)
    ex:LoadHTMLString("<p>given</p>", site .. "/base")
    equal({heard(), heard()}, {{200, site .. "/base"}, {200, site .. "/base"}}))");
}

// `Init` has already succeeded in the shared prelude, so the refusal has to surface from `Load`.
// The first run points PATH at the scratch folder, so programs cannot be found by name; the second
// sets the variable that turns the sandbox off.
TEST_F(WebViewTest, WithoutItsSandboxTheBrowserRefusesToStart) {
  constexpr const char* kScript = R"(raises("sandbox cannot start", ex.Load, ex, site))";
  Run(kScript, {"env", "PATH=" + folder.Path()});
  Run(kScript, {"env", "WEBKIT_FORCE_SANDBOX=0"});
}

// One world unit is one pixel here, as the camera shows 400 units in 400 pixels. The margins are
// top 400 - 350.5 = 49.5, left 20.5, bottom 80.5 and right 400 - 290.5 = 109.5, stored in that
// order as x, y, width and height. `WebView` truncates them to 49, 20, 80, 109, while
// `SetEdgeInsets` rounds halves to even, giving 50, 20, 80, 110. A second `Init` on an open view
// must keep the first colour.
TEST(WebViewFrameTest, MarginsGoIntoTheFrameInTheirOwnOrder) {
  const TestApp app = TestApp::Client(R"(
    require "WebViewEx"
    local object = Engine.Resources.Load("Frame"):Instantiate()
    local view, ex = object:GetComponent(WebView), object:GetComponent(WebViewEx)
    view:Close()
    view:Init("about:blank", 1, 0, 0, 1, 0, true)
    view:Init("about:blank", 0, 1, 0, 1, 0, false)
    near(view.InnerView.frame, {x = 49, y = 20, width = 80, height = 109})
    near(view.InnerView.backgroundColor, {r = 1, g = 0})
    assert(view.InnerView.isShown)
    view:Close()
    assert(not view.InnerView.isShown)

    ex:Init(false)
    ex:SetEdgeInsets(view.cam, view.anchor_Top.sceneObject, view.anchor_Right.sceneObject)
    near(ex.webView.frame, {x = 50, y = 20, width = 80, height = 110})
    equal(WebViewEx.ConvertPixelToPoint(-12.9, true), -12)
    print("script done"))",
                                      {{"app/resources/Frame.template.json", R"({
    "components": [{"type": "WebViewEx"}, {"type": "WebView", "cam": "Eye", "anchor_Top": "A", "anchor_Left": "A",
                                           "anchor_Bottom": "B", "anchor_Right": "B"}],
    "children": [
      {"name": "Eye", "transform": {"localPosition": [200, 200, -10]},
       "components": [{"type": "Engine.Camera", "orthographic": true, "orthographicSize": 200}]},
      {"name": "A", "transform": {"localPosition": [20.5, 350.5, 0]}},
      {"name": "B", "transform": {"localPosition": [290.5, 80.5, 0]}}]})"}});
  EXPECT_THAT(OutputOf(WithBrowserSandbox(app.Command({"--headless", "--size", "400x400"}))),
              AllOf(testing::HasSubstr("nRight 109"), testing::HasSubstr("script done")));
}

}  // namespace
}  // namespace parlour
