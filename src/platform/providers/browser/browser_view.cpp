/*
 * Shows a web page over the screen by joining a browser page, a surface in an overlay and a
 * routine that steps the view. The view's settings live in one record, which goes to the page when
 * they change and a page exists. The page is opened by the first call that needs it, and only
 * after Wake has built the surface. What the page reports waits in _due, which Step empties after
 * it has pumped the engine, moved the transition on, presented the result and taken input.
 */
#include "platform/providers/browser/browser_view.h"

#include "base/module.h"
#include "base/text.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/gui/canvas_group.h"
#include "platform/providers/browser/page_surface.h"
#include "platform/providers/overlay.h"
#include "platform/scene/world.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

constexpr int kMaxPageSide = 4096;
constexpr float kZoomPerNotch = 1.1f;
constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 4;
constexpr float kSpinnerDegreesPerSecond = 360;

BrowserEngine* engine = nullptr;
bool autoPlay = false;

// Starts the engine on first use, for all views together. When the start throws, the pointer stays
// null and the next call tries again.
BrowserEngine& Engine() {
  if (!engine) {
    const std::string folder = fmt::format("{}/{}", Application::PersistentDataPath(), Application::kBrowserDataFolder);
    engine = OpenModule<BrowserEngine::Start>("browser_webkit", "StartBrowserEngine")(folder.c_str());
  }
  return *engine;
}

/// With y up.
Vector2 DirectionOf(BrowserEdge edge) {
  // Each difference of two tests gives -1, 0 or 1: Right is (1, 0), Bottom is (0, -1) and None is
  // zero, which BeginTransition takes for no movement.
  return {(edge == BrowserEdge::Right) - (edge == BrowserEdge::Left),
          (edge == BrowserEdge::Top) - (edge == BrowserEdge::Bottom)};
}

SceneObject& CreateSpinner(Transform& parent) {
  constexpr int kSpokes = 8;
  SceneObject& spinner = SceneObject::Create("Spinner", &parent);
  spinner.MakeRectTransform();
  for (int i = 0; i < kSpokes; ++i) {
    auto& spoke = SceneObject::Create("Spoke", &spinner.GetTransform()).AddComponent<RawImage>();
    // The spokes fade round the circle: spoke 0 has alpha 1, spoke 2 has 0.75 and the last 0.125.
    spoke.SetColor({0.5f, 0.5f, 0.5f, 1 - static_cast<float>(i) / kSpokes});
    // The pivot lies one spoke height below the spoke, so a spoke 16 high reaches from 16 to 32
    // away from the centre it is turned about.
    spoke.GetRectTransform().SetPivot({0.5f, -1});
    spoke.GetRectTransform().SetSizeDelta({6, 16});
    spoke.GetTransform().SetLocalEulerAngles({0, 0, 360.0f * i / kSpokes});
  }
  return spinner;
}

}  // namespace

void BrowserView::Describe(TypeBuilder<BrowserView, Behaviour>& type) {
  const Defaults transition(false, BrowserEdge::None, kTransitionSeconds, Action());
  // Reading userAgent opens a page if there is none, whereas url, canGoBack and canGoForward
  // answer without one.
  type.Property("frame", &Self::Frame, &Self::SetFrame, kSaved | kScript)
      .Property("backgroundColor", &Self::Background, &Self::SetBackground, kSaved | kScript)
      .Field("backButtonEnabled", &Self::backButtonEnabled, kSaved | kScript)
      .Field("showsSpinner", &Self::showsSpinner, kSaved | kScript)
      .Field("zoomEnabled", &Self::zoomEnabled, kSaved | kScript)
      .Field("immersive", &Self::immersive, kSaved | kScript)
      .Property("userAgent", &Self::UserAgent, &Self::SetUserAgent, kScript)
      .Property("url", [](const BrowserView& view) { return view._page ? view._page->Url() : ""; })
      .Property("isShown", &Self::IsShown)
      .Property("canGoBack", &Self::CanGoBack)
      .Property("canGoForward", &Self::CanGoForward)
      .Property("onPageStarted", [](const BrowserView& view) { return view.onPageStarted; })
      .Property("onPageFinished", [](const BrowserView& view) { return view.onPageFinished; })
      .Property("onPageError", [](const BrowserView& view) { return view.onPageError; })
      .Property("onMessage", [](const BrowserView& view) { return view.onMessage; })
      .Property("onKeyCode", [](const BrowserView& view) { return view.onKeyCode; })
      .Property("onOrientationChanged", [](const BrowserView& view) { return view.onOrientationChanged; })
      .Property("onTerminated", [](const BrowserView& view) { return view.onTerminated; })
      .Field("shouldClose", &Self::shouldClose, kScript)
      .Method("Show", &Self::Show, transition)
      .Names("fade, edge, seconds, then")
      .Method("Hide", &Self::Hide, transition)
      .Names("fade, edge, seconds, then")
      .Method("Load", &Self::Load)
      .Names("url")
      .Method("LoadHtml", &Self::LoadHtml)
      .Names("html, baseUrl")
      .Method("Stop", &Self::Stop)
      .Method("Reload", &Self::Reload)
      .Method("GoBack", &Self::GoBack)
      .Method("GoForward", &Self::GoForward)
      .Method("RunScript", &Self::RunScript)
      .Names("script, then(result)")
      .Method("ClearCache", &Self::ClearCache)
      .Method("SetHeader", &Self::SetHeader)
      .Names("name, value")
      .Method("AddMessageScheme", &Self::AddMessageScheme)
      .Names("scheme")
      .Method("RemoveMessageScheme", &Self::RemoveMessageScheme)
      .Names("scheme")
      .Method("TrustForPermissions", &Self::TrustForPermissions)
      .Names("site")
      .Method("ShowHorizontalScrollBar", &Self::ShowHorizontalScrollBar)
      .Names("shown")
      .Method("ShowVerticalScrollBar", &Self::ShowVerticalScrollBar)
      .Names("shown")
      .Static("SetAutoPlay", &SetAutoPlay)
      .Names("allowed")
      .Static("SetCookie", &SetCookie, Defaults(true))
      .Names("url, cookie, encode")
      .Static("GetCookie", &GetCookie, Defaults(true))
      .Names("url, name, encode");
}

BrowserView::BrowserView() : _landscape(Screen::Width() > Screen::Height()) {
  // Neither page nor surface exists yet, so this only records the frame and the page size.
  SetFrame(Rect::Between({0, 0}, Screen::Size()));
}

void BrowserView::SetFrame(Rect frame) {
  // A length of 5000 becomes 4096 and a negative one 0. The frame keeps what it was given, but
  // Present takes only its position from there and the size from the settings.
  const auto side = [](float length) { return std::clamp(Truncate(length), 0, kMaxPageSide); };
  _frame = frame;
  _settings.width = side(frame.width);
  _settings.height = side(frame.height);
  ApplySettings();
  Present();
}

void BrowserView::SetBackground(Color color) {
  // The getter returns the colour as it comes back from Color32, which need not equal the one
  // passed in.
  _settings.background = Color32::From(color).ToColor();
  ApplySettings();
  Present();
}

void BrowserView::Show(bool fade, BrowserEdge edge, float seconds, Action then) {
  BeginTransition(true, {fade, edge, seconds, 0, std::move(then)});
}

void BrowserView::Hide(bool fade, BrowserEdge edge, float seconds, Action then) {
  BeginTransition(false, {fade, edge, seconds, 0, std::move(then)});
}

void BrowserView::RunScript(const std::string& script, ResultCallback then) {
  Page().RunScript(script, ++_lastScript);
  // Storing the callback after the call is early enough even if the page answers at once, because
  // OnScriptAnswered only queues the answer.
  if (then) _scriptCallbacks[_lastScript] = std::move(then);
}

void BrowserView::ClearCache() { Engine().ClearCache(); }

void BrowserView::SetHeader(const std::string& name, const std::string& value) {
  // Comes first so that a name or value it throws for leaves the settings as they were.
  HttpHeaders().Set(name, value);
  // The map tells upper from lower case, so without this "Accept" and "accept" would both be sent.
  // With an empty value the work ends here.
  std::erase_if(_settings.headers, [&](const auto& field) { return EqualIgnoringCase(field.first, name); });
  if (!value.empty()) _settings.headers[name] = value;
  ApplySettings();
}

void BrowserView::AddMessageScheme(std::string_view scheme) {
  _settings.messageSchemes.insert(ToLower(scheme));
  ApplySettings();
}

void BrowserView::RemoveMessageScheme(std::string_view scheme) {
  _settings.messageSchemes.erase(ToLower(scheme));
  ApplySettings();
}

void BrowserView::TrustForPermissions(std::string_view site) {
  if (const size_t place = site.find("://"); place != site.npos) site.remove_prefix(place + 3);
  _settings.trustedHosts.insert(ToLower(site.substr(0, site.find_first_of(":/?#"))));
  ApplySettings();
}

void BrowserView::ShowHorizontalScrollBar(bool shown) {
  _settings.horizontalScrollBar = shown;
  ApplySettings();
}

void BrowserView::ShowVerticalScrollBar(bool shown) {
  _settings.verticalScrollBar = shown;
  ApplySettings();
}

void BrowserView::SetUserAgent(std::string text) {
  // Must come before the move, which takes the text away. If it throws, the old user agent stays.
  HttpHeaders().Set("User-Agent", text);
  _settings.userAgent = std::move(text);
  ApplySettings();
}

// Page() copies this into the settings, so an open page learns of a change with the next call that
// goes through there.
void BrowserView::SetAutoPlay(bool allowed) { autoPlay = allowed; }

void BrowserView::SetCookie(const std::string& url, const std::string& cookie, bool encode) {
  Engine().SetCookie(encode ? EncodeForRequestLine(url) : url, cookie);
}

std::string BrowserView::GetCookie(const std::string& url, const std::string& name, bool encode) {
  return Engine().GetCookie(encode ? EncodeForRequestLine(url) : url, name);
}

Routine BrowserView::Run(Ref<BrowserView> view) {
  // Not a per-frame step: a page goes on loading while its view is switched off.
  for (co_await NextFrame(); view; co_await NextFrame()) Guarded([&] { view->Step(); });
}

void BrowserView::Wake() {
  SceneObject& overlay = CreateOverlay("Browser page", OverlayLevel::Page);
  SceneObject& object = SceneObject::Create("Surface", &overlay.GetTransform());
  object.AddComponent<CanvasGroup>();
  _surface = &object.AddComponent<PageSurface>();
  // The surface belongs to the overlay and not to the view, so the callback checks that the view
  // is still there.
  _surface->onZoom = [view = Ref(this)](float notches) {
    if (!view || !view->zoomEnabled) return;
    float& zoom = view->_settings.zoom;
    // Two notches up from 1 give 1.1 * 1.1 = 1.21, and one notch up from 3.9 would give 4.29 but
    // stops at 4.
    zoom = std::fmin(std::fmax(zoom * std::pow(kZoomPerNotch, notches), kMinZoom), kMaxZoom);
    view->ApplySettings();
  };
  RectTransform& rect = object.GetRectTransform();
  // With anchors and pivot in the upper left corner, the position that Present sets is measured
  // from the same corner as the frame.
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetPivot({0, 1});
  _spinner = &CreateSpinner(rect);
  Present();
  World::Current().StartRoutine(Run(this));
}

void BrowserView::OnDestroy() {
  // The surface holds the page only weakly, so this closes it. It goes first, while the members
  // its listener calls use are still in place.
  _page.reset();
  // The overlay made in Wake is not a child of the view, so it has to be destroyed from its root
  // here.
  if (_surface) _surface->GetTransform().Root().Owner().Destroy();
}

void BrowserView::OnPicture(const uint8_t* pixels, int width, int height, int stride) {
  // A picture that is empty or larger than a page may be is dropped, and the last one stays. The
  // others are converted at once, because the pixels are valid only during the call.
  if (_surface && std::max(width, height) <= kMaxPageSide && std::min(width, height) > 0) {
    _surface->SetPicture(pixels, width, height, stride);
  }
}

void BrowserView::OnStarted(std::string url) {
  // The flag changes at once for the spinner, but the event waits: its handlers may call the page,
  // which a listener must not do.
  _loading = true;
  _due.push_back([this, url] { onPageStarted->Invoke(url); });
}

void BrowserView::OnFinished(int status, std::string url) {
  _loading = false;
  _due.push_back([this, status, url] { onPageFinished->Invoke(status, url); });
}

void BrowserView::OnFailed(int code, std::string message) {
  _loading = false;
  _due.push_back([this, code, message] { onPageError->Invoke(code, message); });
}

void BrowserView::OnMessage(std::string url) {
  _due.push_back([this, url] { onMessage->Invoke(*New<BrowserMessage>(url)); });
}

void BrowserView::OnScriptAnswered(int request, bool succeeded, std::string text) {
  _due.push_back([this, request, result = New<BrowserResult>(succeeded, std::move(text))] {
    // Taking the callback out before calling it makes it run once and lets it start another
    // script. A script that came without a callback finds nothing here.
    if (const auto callback = _scriptCallbacks.extract(request)) callback.mapped()(*result);
  });
}

void BrowserView::OnCloseRequested() {
  _due.push_back([this] { Close(); });
}

void BrowserView::OnTerminated() {
  _loading = false;
  _due.push_back([this] {
    Log::Warning("the process of a web page has ended");
    onTerminated->Invoke();
  });
}

BrowserPage& BrowserView::Page() {
  if (!_surface) throw Error("a browser view has no page until its object has been active");
  _settings.autoPlay = autoPlay;
  // The view owns the page and the surface gets a weak pointer to it. The view is also the page's
  // listener, so it must outlive the page.
  if (!_page) _surface->page = _page = Engine().OpenPage(*this, _settings);
  // For a page that was already open, this brings over a changed autoPlay.
  ApplySettings();
  return *_page;
}

void BrowserView::ApplySettings() {
  if (_page) _page->Apply(_settings);
}

void BrowserView::BeginTransition(bool shown, Transition transition) {
  const bool moves = transition.fade || DirectionOf(transition.edge) != Vector2(0);
  // The negated test also catches a NaN. A transition of no length is still stored, so that the
  // next Step finds it finished and queues its callback.
  if (!moves || !(transition.seconds > 0)) transition.seconds = 0;
  // It turns round where it is, and whoever waited for the last transition is told.
  if (transition.seconds > 0) transition.elapsed = transition.seconds * (shown ? Presence() : 1 - Presence());
  if (_transition) _due.push_back([then = _transition->then] { then(); });
  _transition = std::move(transition);
  _shown = shown;
  Present();
}

float BrowserView::Presence() const {
  // Without a running transition the view is fully there or fully gone, as _shown says.
  const float done = _transition && _transition->seconds > 0 ? Clamp01(_transition->elapsed / _transition->seconds) : 1;
  return _shown ? done : 1 - done;
}

// Brings the surface in line with the frame, the transition and the settings. It does nothing
// before Wake and can be called at any time after it, as often as needed.
void BrowserView::Present() {
  if (!_surface) return;
  const float presence = Presence();
  const bool visible = IsLive() && presence > 0;
  // The settings remember what the page was last told, so it hears only of changes.
  if (std::exchange(_settings.visible, visible) != visible) ApplySettings();

  // A view that comes from the right on a screen 1000 wide stands 750 to the right at presence
  // 0.25, and a view that leaves goes out to its edge the same way.
  const Vector2 away = _transition ? DirectionOf(_transition->edge) * Screen::Size() * (1 - presence) : Vector2(0);
  RectTransform& rect = _surface->GetRectTransform();
  // The frame counts y downwards and the surface upwards, hence the minus.
  rect.SetAnchoredPosition(Vector2(Truncate(_frame.x), -static_cast<float>(Truncate(_frame.y))) + away);
  rect.SetSizeDelta(Vector2(_settings.width, _settings.height));
  if (auto* group = rect.GetComponent<CanvasGroup>()) group->SetAlpha(_transition && _transition->fade ? presence : 1);
  // Until the first picture the surface is a plain area in the background colour. SetPicture then
  // makes it white, so that the picture is not tinted.
  if (!_surface->MainTexture()) _surface->SetColor(_settings.background);
  if (_spinner) {
    _spinner->SetActive(showsSpinner && _loading);
    if (_spinner->Active())
      _spinner->GetTransform().SetLocalEulerAngles({0, 0, -kSpinnerDegreesPerSecond * GameTime::Unscaled()});
  }
  // Switching the surface off also makes it give up its pointer and the text entry, in
  // PageSurface::OnDisable.
  _surface->Owner().SetActive(visible);
}

void BrowserView::Step() {
  // Pumping comes first so that what the page reports now is still delivered in this step.
  if (_page) Engine().Pump();
  if (_transition) {
    _transition->elapsed += GameTime::UnscaledDelta();
    if (_transition->elapsed >= _transition->seconds) {
      _due.push_back([then = _transition->then] { then(); });
      // Removed before Present, which then draws the final state in the same frame.
      _transition.reset();
    }
  }
  if (const bool landscape = Screen::Width() > Screen::Height(); std::exchange(_landscape, landscape) != landscape) {
    _due.push_back([this, landscape] { onOrientationChanged->Invoke(landscape); });
  }
  Present();
  if (_settings.visible && _surface) {
    _surface->FollowMouse();
    TakeKeys();
  }
  // Handlers add to a fresh queue, which waits for the next step, so the loop never runs over a
  // vector that grows. A report may destroy the view, hence the check before each.
  for (const auto& report : std::exchange(_due, {})) {
    if (!IsDestroyed()) Guarded(report);
  }
}

void BrowserView::TakeKeys() {
  for (const Keystroke& stroke : Input::Keystrokes()) {
    const KeyCode key = stroke.key;
    // Escape counts without a press on the page, while other keys need the surface to have the
    // keys.
    if (key == KeyCode::None || (key != KeyCode::Escape && !_surface->HasKeys())) continue;
    _due.push_back([this, key] { onKeyCode->Invoke(static_cast<int>(key)); });
    // CanGoBack is asked only when the report runs, after the handlers of onKeyCode, which may
    // have moved the page.
    if (key == KeyCode::Escape && backButtonEnabled) _due.push_back([this] { CanGoBack() ? GoBack() : Close(); });
  }
}

void BrowserView::Close() {
  if (!shouldClose || shouldClose()) Destroy();
}

}  // namespace parlour
