/*
 * Starts WebKit for the process and serves pages, cookies and the cache from one web context whose
 * data lies under a given folder. The constructor throws unless the sandbox passes a trial and the
 * drawing library loads, and it switches the context's sandbox on before OpenPage can make a page.
 * WebKit reports through GLib's default main context: Pump runs what is due there without waiting,
 * while the cookie and cache calls run it themselves until their own answer is in.
 */
#include <wpe/unstable/fdo-shm.h>

#include <stdexcept>

#include "base/module.h"
#include "platform/providers/browser/webkit/webkit_page.h"

namespace parlour {
namespace {

/// Bounds the time that a busy page can take from one frame.
constexpr int kMaxStepsPerPump = 64;
constexpr int kPrivateFolderMode = 0700;

/// Why pages would not be confined; empty when they would. Where the browser sees the mark of a container it leaves its
/// sandbox out without a word, and where the sandbox fails to start it aborts the process.
std::string SandboxObstacle() {
  for (const std::string mark : {"/.dockerenv", "/.flatpak-info"}) {
    if (g_file_test(mark.c_str(), G_FILE_TEST_EXISTS)) return "the browser leaves it out where " + mark + " exists";
  }
  if (g_getenv("SNAP")) return "the browser leaves it out where SNAP is set";
  if (const char* forced = g_getenv("WEBKIT_FORCE_SANDBOX"); forced && !g_str_equal(forced, "1")) {
    return "WEBKIT_FORCE_SANDBOX switches it off";
  }

  // Runs a command that does nothing inside fresh namespaces, so a system that forbids them shows
  // it here as an exit status.
  constexpr const char* kTrial = "bwrap --unshare-all --ro-bind / / --proc /proc --dev /dev true";
  g_autofree char* complaint = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  // False means that the command could not be started at all, as when bwrap is not installed. One
  // that ran and failed leaves its reason in complaint.
  if (!g_spawn_command_line_sync(kTrial, nullptr, &complaint, &status, &error)) return error->message;
  return status == 0 ? "" : std::string("its trial failed: ") + g_strstrip(complaint);
}

/// Starts an asynchronous call, given its callback and that one's data, and waits for its outcome.
template <class Call>
GAsyncResult* Await(Call call) {
  // The wait blocks, yet runs whatever else is due on the main context, so page signals can reach
  // their listeners before this returns.
  GAsyncResult* outcome = nullptr;
  // The result is only lent for the length of the callback, so a reference is taken, which the
  // caller of Await has to drop.
  call([](GObject*, GAsyncResult* result,
          void* slot) { *static_cast<GAsyncResult**>(slot) = G_ASYNC_RESULT(g_object_ref(result)); },
       &outcome);
  while (!outcome) g_main_context_iteration(nullptr, true);
  return outcome;
}

class WebKitEngine final : public BrowserEngine {
 public:
  explicit WebKitEngine(const std::string& folder) {
    if (const std::string obstacle = SandboxObstacle(); !obstacle.empty()) {
      throw std::runtime_error("the browser's sandbox cannot start: " + obstacle);
    }
    if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1") || !wpe_fdo_initialize_shm()) {
      throw std::runtime_error("the browser has nothing to draw on");
    }
    g_mkdir_with_parents(folder.c_str(), kPrivateFolderMode);
    g_autoptr(WebKitWebsiteDataManager) data =
        webkit_website_data_manager_new("base-data-directory", (folder + "/data").c_str(), "base-cache-directory",
                                        (folder + "/cache").c_str(), nullptr);
    _context = webkit_web_context_new_with_website_data_manager(data);
    // Has to come before the first page, as WebKit does not allow the change once a web process
    // exists.
    webkit_web_context_set_sandbox_enabled(_context, true);
    webkit_cookie_manager_set_persistent_storage(Cookies(), (folder + "/cookies.sqlite").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  }

  std::unique_ptr<BrowserPage> OpenPage(PageListener& listener, const PageSettings& settings) override {
    return std::make_unique<WebKitPage>(_context, listener, settings);
  }

  void Pump() override {
    // False means that nothing was due. What is left after 64 steps stays queued for the next
    // call.
    for (int step = 0; step < kMaxStepsPerPump && g_main_context_iteration(nullptr, false);) ++step;
  }

  void ClearCache() override {
    // Cookies and other stored data are kept. The time span of 0 below stands for entries of any
    // age.
    const auto caches =
        static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE);
    g_object_unref(Await([&](GAsyncReadyCallback then, void* data) {
      webkit_website_data_manager_clear(webkit_web_context_get_website_data_manager(_context), caches, 0, nullptr, then,
                                        data);
    }));
  }

  void SetCookie(const std::string& url, const std::string& text) override {
    g_autoptr(GUri) origin = g_uri_parse(url.c_str(), static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
    // An address that does not parse or has no host leaves this null, as does a text that cannot
    // be parsed, so all of them end in the same error.
    g_autoptr(SoupCookie) cookie = origin && g_uri_get_host(origin) ? soup_cookie_parse(text.c_str(), origin) : nullptr;
    if (!cookie) throw std::runtime_error("that is no cookie for that address");
    g_object_unref(Await([&](GAsyncReadyCallback then, void* data) {
      webkit_cookie_manager_add_cookie(Cookies(), cookie, nullptr, then, data);
    }));
  }

  std::string GetCookie(const std::string& url, const std::string& name) override {
    g_autoptr(GAsyncResult) outcome = Await([&](GAsyncReadyCallback then, void* data) {
      webkit_cookie_manager_get_cookies(Cookies(), url.c_str(), nullptr, then, data);
    });
    g_autolist(SoupCookie) cookies = webkit_cookie_manager_get_cookies_finish(Cookies(), outcome, nullptr);
    for (GList* link = cookies; link; link = link->next) {
      auto* cookie = static_cast<SoupCookie*>(link->data);
      if (soup_cookie_get_name(cookie) == name) return soup_cookie_get_value(cookie);
    }
    // A missing cookie and one with an empty value look the same to the caller.
    return "";
  }

 private:
  WebKitCookieManager* Cookies() const { return webkit_web_context_get_cookie_manager(_context); }

  WebKitWebContext* _context;
};

}  // namespace

// The caller owns the engine. A failed start leaves here as std::runtime_error.
PARLOUR_MODULE_ENTRY BrowserEngine* StartBrowserEngine(const char* folder) { return new WebKitEngine(folder); }

}  // namespace parlour
