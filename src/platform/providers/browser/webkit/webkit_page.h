/*
 * Declares the browser page that is built on a WebKit web view. Simple commands go straight to the
 * view, input goes to its backend, and results come back through static callbacks that are handed
 * the page or its Outlet. The page holds one reference to the view, and the view owns the Outlet.
 */
#pragma once

#include <wpe/fdo.h>
#include <wpe/webkit.h>

#include "platform/providers/browser/browser_engine.h"

namespace parlour {

class WebKitPage final : public BrowserPage {
 public:
  WebKitPage(WebKitWebContext* context, PageListener& listener, const PageSettings& settings);
  ~WebKitPage() override;

  void Apply(const PageSettings& settings) override;
  void Load(const std::string& url) override;
  void LoadHtml(const std::string& html, const std::string& baseUrl) override;
  void Stop() override { webkit_web_view_stop_loading(_view); }
  void Reload() override { webkit_web_view_reload(_view); }
  void GoBack() override { webkit_web_view_go_back(_view); }
  void GoForward() override { webkit_web_view_go_forward(_view); }
  bool CanGoBack() override { return webkit_web_view_can_go_back(_view); }
  bool CanGoForward() override { return webkit_web_view_can_go_forward(_view); }
  std::string Url() override;
  std::string UserAgent() override { return webkit_settings_get_user_agent(webkit_web_view_get_settings(_view)); }
  void RunScript(const std::string& script, int request) override;

  void SendPointer(PagePointer pointer) override;
  void SendWheel(int x, int y, float notchesRight, float notchesUp) override;
  void SendKey(PageKey key, bool shift, bool control) override;
  void SendCharacter(char32_t character, bool control) override;

 private:
  /// Where the pictures come out. The web view owns it, and a script under way may keep that beyond the page.
  struct Outlet {
    wpe_view_backend_exportable_fdo* exportable;
    // Null once the page is gone. TakePicture and the script callback check it; the signal
    // handlers need not, as they are disconnected with the page.
    PageListener* listener;
  };

  static void TakePicture(void* outlet, wpe_fdo_shm_exported_buffer* buffer);
  // The web view's signals.
  static void LoadChanged(WebKitPage* page, WebKitLoadEvent event);
  static gboolean LoadFailed(WebKitPage* page, WebKitLoadEvent, const char*, GError* error);
  static gboolean DecidePolicy(WebKitPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  static gboolean DecidePermission(WebKitPage* page, WebKitPermissionRequest* request);
  static void CloseRequested(WebKitPage* page) { page->_outlet->listener->OnCloseRequested(); }
  static void Terminated(WebKitPage* page) { page->_outlet->listener->OnTerminated(); }

  wpe_view_backend* Backend() const { return wpe_view_backend_exportable_fdo_get_view_backend(_outlet->exportable); }
  void StyleScrollBars();
  void SendKeySymbol(uint32_t symbol, bool shift, bool control);

  // Made before the view, which is built on its backend, and not to be used once the page has
  // dropped its reference to the view.
  Outlet* _outlet;
  WebKitWebView* _view;
  PageSettings _settings;
  // WebKit reports a failed load as finished too. This is set by LoadFailed and cleared at the
  // next start, so OnFinished does not follow OnFailed.
  bool _loadFailed = false;
  bool _mouseHeld = false;
};

}  // namespace parlour
