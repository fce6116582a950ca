#pragma once

#include "platform/meta/event.h"
#include "platform/providers/browser/browser_engine.h"
#include "platform/providers/browser/browser_records.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

namespace parlour {

class PageSurface;

/// The edge of the screen that a view slides in from, or out to.
enum class BrowserEdge { None, Top, Left, Bottom, Right };
PARLOUR_ENUM(BrowserEdge, "Browser.Edge", {"None", None}, {"Top", Top}, {"Left", Left}, {"Bottom", Bottom},
             {"Right", Right});

/// A web page over the screen, hidden at first. The browser starts with the first call that needs a page, which throws
/// when it cannot. Events and answers come in a later frame, never inside a call.
class BrowserView final : public Behaviour, private PageListener {
  PARLOUR_CLASS(BrowserView, Behaviour, "Browser.View");

  PARLOUR_EVENT(PageEvent, "Browser.View.PageEvent", int, const std::string&);
  PARLOUR_EVENT(MessageEvent, "Browser.View.MessageEvent", BrowserMessage&);
  using ResultCallback = Callback<void(BrowserResult&)>;

  static constexpr float kTransitionSeconds = 0.4f;

  BrowserView();

  /// In pixels from the upper left of the screen; the whole screen at first.
  Rect Frame() const { return _frame; }
  void SetFrame(Rect frame);
  Color Background() const { return _settings.background; }
  void SetBackground(Color color);
  bool IsShown() const { return _shown; }
  // Without a fade or an edge these take no time. `then` is called in a later frame.
  void Show(bool fade = false, BrowserEdge edge = {}, float seconds = kTransitionSeconds, Action then = {});
  void Hide(bool fade = false, BrowserEdge edge = {}, float seconds = kTransitionSeconds, Action then = {});

  void Load(const std::string& url) { Page().Load(url); }
  void LoadHtml(const std::string& html, const OptionalText& baseUrl) { Page().LoadHtml(html, baseUrl.value_or("")); }
  void Stop() { Page().Stop(); }
  void Reload() { Page().Reload(); }
  void GoBack() { Page().GoBack(); }
  void GoForward() { Page().GoForward(); }
  bool CanGoBack() const { return _page && _page->CanGoBack(); }
  bool CanGoForward() const { return _page && _page->CanGoForward(); }
  /// Runs it in the page that is there now, where what it declares stays.
  void RunScript(const std::string& script, ResultCallback then = {});
  void ClearCache();

  /// An empty value takes the field away. Throws for a name or a value that would break the request.
  void SetHeader(const std::string& name, const std::string& value);
  void AddMessageScheme(std::string_view scheme);
  void RemoveMessageScheme(std::string_view scheme);
  /// Takes a host, or an address of it.
  void TrustForPermissions(std::string_view site);
  void ShowHorizontalScrollBar(bool shown);
  void ShowVerticalScrollBar(bool shown);
  std::string UserAgent() { return Page().UserAgent(); }
  void SetUserAgent(std::string text);

  // These hold for all views. The cookie calls percent-encode the address unless they are told not to.
  static void SetAutoPlay(bool allowed);
  static void SetCookie(const std::string& url, const std::string& cookie, bool encode = true);
  static std::string GetCookie(const std::string& url, const std::string& name, bool encode = true);

  /// The back key goes back in the history, and at its start asks to close.
  bool backButtonEnabled = true;
  bool showsSpinner = false;
  /// Whether Control and the wheel zoom the page.
  bool zoomEnabled = false;
  /// Only kept: a window has no system bars to hide.
  bool immersive = true;

  /// The address.
  Ref<TextEvent> onPageStarted = New<TextEvent>();
  /// The status and the address.
  Ref<PageEvent> onPageFinished = New<PageEvent>();
  /// The browser's error code and text.
  Ref<PageEvent> onPageError = New<PageEvent>();
  Ref<MessageEvent> onMessage = New<MessageEvent>();
  /// A KeyCode: the back key while it is shown, and any key once the page has been pressed.
  Ref<IntEvent> onKeyCode = New<IntEvent>();
  /// Whether the screen is now wider than high.
  Ref<BoolEvent> onOrientationChanged = New<BoolEvent>();
  /// The page's process has ended; loading starts another.
  Ref<PlainEvent> onTerminated = New<PlainEvent>();
  /// Asked when the page or the back key would close the view, which destroys it unless this refuses.
  Callback<bool()> shouldClose;

 private:
  struct Transition {
    bool fade = false;
    BrowserEdge edge = BrowserEdge::None;
    float seconds = 0;
    float elapsed = 0;
    Action then;
  };

  static Routine Run(Ref<BrowserView> view);

  void Wake() override;
  void OnEnable() override { Present(); }
  void OnDisable() override { Present(); }
  void OnDestroy() override;

  void OnPicture(const uint8_t* pixels, int width, int height, int stride) override;
  void OnStarted(std::string url) override;
  void OnFinished(int status, std::string url) override;
  void OnFailed(int code, std::string message) override;
  void OnMessage(std::string url) override;
  void OnScriptAnswered(int request, bool succeeded, std::string text) override;
  void OnCloseRequested() override;
  void OnTerminated() override;

  BrowserPage& Page();
  void ApplySettings();
  void BeginTransition(bool shown, Transition transition);
  /// How much of it shows, from 0 to 1.
  float Presence() const;
  void Present();
  void Step();
  void TakeKeys();
  void Close();

  PageSettings _settings;
  Rect _frame;
  bool _shown = false;
  bool _loading = false;
  bool _landscape;
  std::optional<Transition> _transition;
  std::map<int, ResultCallback> _scriptCallbacks;
  int _lastScript = 0;
  /// What the page has reported, for the next step.
  std::vector<std::function<void()>> _due;
  std::shared_ptr<BrowserPage> _page;
  Ref<PageSurface> _surface;
  Ref<SceneObject> _spinner;
};

}  // namespace parlour
