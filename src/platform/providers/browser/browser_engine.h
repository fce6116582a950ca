#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/color.h"

// The seam between the platform and the module that holds a browser. Everything happens on the main thread.

namespace parlour {

struct PageSettings {
  int width = 1;
  int height = 1;
  bool visible = false;
  Color background = Color::White();
  bool horizontalScrollBar = true;
  bool verticalScrollBar = true;
  /// Whether media may start without a gesture.
  bool autoPlay = false;
  float zoom = 1;
  /// Empty for the browser's own.
  std::string userAgent;
  /// Sent with the request of each Load.
  std::map<std::string, std::string> headers;
  /// In lower case. Going to an address with one of these schemes sends a message instead.
  std::set<std::string> messageSchemes{"parlour"};
  /// In lower case. Only pages of these hosts are granted permissions, such as the location.
  std::set<std::string> trustedHosts;
};

enum class PageKey { Backspace, Tab, Return, Delete, Up, Down, Left, Right, Home, End, PageUp, PageDown };

struct PagePointer {
  enum class Action { Press, Move, Release };

  Action action;
  bool isFinger;
  /// In pixels from the upper left.
  int x, y;
};

/// Hears from one page, inside any call of the page or the engine. It must call neither, nor scripts, nor throw.
class PageListener {
 public:
  /// Rows from the top, of 32-bit ARGB with the alpha multiplied in. Valid during the call.
  virtual void OnPicture(const uint8_t* pixels, int width, int height, int stride) = 0;
  virtual void OnStarted(std::string url) = 0;
  virtual void OnFinished(int status, std::string url) = 0;
  virtual void OnFailed(int code, std::string message) = 0;
  virtual void OnMessage(std::string url) = 0;
  virtual void OnScriptAnswered(int request, bool succeeded, std::string text) = 0;
  virtual void OnCloseRequested() = 0;
  virtual void OnTerminated() = 0;

 protected:
  ~PageListener() = default;
};

class BrowserPage {
 public:
  virtual ~BrowserPage() = default;

  virtual void Apply(const PageSettings& settings) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void LoadHtml(const std::string& html, const std::string& baseUrl) = 0;
  virtual void Stop() = 0;
  virtual void Reload() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual bool CanGoBack() = 0;
  virtual bool CanGoForward() = 0;
  virtual std::string Url() = 0;
  virtual std::string UserAgent() = 0;
  /// The listener gets the answer under the number `request`.
  virtual void RunScript(const std::string& script, int request) = 0;

  virtual void SendPointer(PagePointer pointer) = 0;
  virtual void SendWheel(int x, int y, float notchesRight, float notchesUp) = 0;
  // Each presses and releases.
  virtual void SendKey(PageKey key, bool shift, bool control) = 0;
  virtual void SendCharacter(char32_t character, bool control) = 0;
};

/// There is one, which lasts to the end of the process.
class BrowserEngine {
 public:
  /// The module's entry. It keeps its cookies and cache in `folder`, and throws when it cannot start.
  using Start = BrowserEngine*(const char* folder);

  /// The listener outlives the page.
  virtual std::unique_ptr<BrowserPage> OpenPage(PageListener& listener, const PageSettings& settings) = 0;
  /// Does the work that is due, without waiting.
  virtual void Pump() = 0;

  // These wait for the browser's store.
  virtual void ClearCache() = 0;
  /// `cookie` is written as a server would send it. Throws when it is none.
  virtual void SetCookie(const std::string& url, const std::string& cookie) = 0;
  /// Empty when there is none.
  virtual std::string GetCookie(const std::string& url, const std::string& name) = 0;

 protected:
  ~BrowserEngine() = default;
};

}  // namespace parlour
