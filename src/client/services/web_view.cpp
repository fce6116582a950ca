#include "client/services/web_view.h"

#include "base/log.h"
#include "platform/device/screen.h"

namespace parlour {

template <class T>
void PageForwarder::DescribeFunctions(TypeBuilder<T, ScriptComponent>& type) {
  type.Field("onLoadComplete", &T::onLoadComplete, kScript)
      .Field("onReceivedMessage", &T::onReceivedMessage, kScript)
      .Field("onReceivedKeyCode", &T::onReceivedKeyCode, kScript)
      .Field("onEvalJavaScriptFinished", &T::onEvalJavaScriptFinished, kScript);
}

void PageForwarder::Forward(BrowserView& view) {
  const Ref self(this);
  view.onPageFinished->AddListener([self](int status, const std::string& url) {
    if (self && self->onLoadComplete) self->onLoadComplete->Call(status, url);
  });
  view.onMessage->AddListener([self](BrowserMessage& message) {
    if (self && self->onReceivedMessage) self->onReceivedMessage->Call(message.rawText);
  });
  view.onKeyCode->AddListener([self](int code) {
    if (self && self->onReceivedKeyCode) self->onReceivedKeyCode->Call(code);
  });
}

void WebView::Describe(TypeBuilder<WebView, ScriptComponent>& type) {
  DescribeFunctions(type);
  type.Field("cam", &Self::cam, kSaved | kScript)
      .Field("anchor_Top", &Self::anchor_Top, kSaved | kScript)
      .Field("anchor_Bottom", &Self::anchor_Bottom, kSaved | kScript)
      .Field("anchor_Left", &Self::anchor_Left, kSaved | kScript)
      .Field("anchor_Right", &Self::anchor_Right, kSaved | kScript)
      .Field("objClose", &Self::objClose, kSaved | kScript)
      .Property("InnerView", [](const Self& self) { return self.InnerView; })
      .Method("Init", &Self::Init)
      .Names("url, color, kind, autoshow")
      .Method("Init",
              [](Self& self, const std::string& url, float r, float g, float b, float a, int kind, bool autoshow) {
                self.Init(url, {r, g, b, a}, kind, autoshow);
              })
      .Names("url, r, g, b, a, kind, autoshow")
      .Method("Close", &Self::Close);
}

void WebView::Init(const std::string& url, Color color, int, bool autoshow) {
  Log::Info("Open:{}", url);
  if (InnerView) {
    InnerView->ClearCache();
  } else {
    // First, so that a missing anchor leaves no half-made view behind.
    const Rect frame = FrameFromAnchors();
    InnerView = &SceneObject::Create("WebView", &GetTransform()).AddComponent<BrowserView>();
    InnerView->shouldClose = [] { return false; };
    InnerView->SetBackground(color);
    InnerView->SetFrame(frame);
    InnerView->showsSpinner = false;
    InnerView->backButtonEnabled = false;
    Forward(*InnerView);
  }
  InnerView->Load(url);
  if (autoshow) InnerView->Show();
}

void WebView::Close() {
  if (!InnerView) return;
  InnerView->ClearCache();
  InnerView->Hide();
}

Rect WebView::FrameFromAnchors() const {
  const Vector3 top = anchor_Top->Position();
  Log::Info("anchor_Top.position:({:.1f}, {:.1f}, {:.1f})", top.x, top.y, top.z);
  const auto onScreen = [&](const Ref<Transform>& anchor) { return cam->WorldToScreen(anchor->Position()); };
  const int nTop = WebViewEx::ConvertPixelToPoint(Screen::Size().y - onScreen(anchor_Top).y, false);
  const int nLeft = WebViewEx::ConvertPixelToPoint(onScreen(anchor_Left).x, true);
  const int nBottom = WebViewEx::ConvertPixelToPoint(onScreen(anchor_Bottom).y, false);
  const int nRight = WebViewEx::ConvertPixelToPoint(Screen::Size().x - onScreen(anchor_Right).x, true);
  Log::Error("nTop {}", nTop);
  Log::Error("nLeft {}", nLeft);
  Log::Error("nBottom {}", nBottom);
  Log::Error("nRight {}", nRight);
  return {static_cast<float>(nTop), static_cast<float>(nLeft), static_cast<float>(nBottom), static_cast<float>(nRight)};
}

void WebViewEx::Describe(TypeBuilder<WebViewEx, ScriptComponent>& type) {
  using Text = const std::string&;
  DescribeFunctions(type);
  type.Field("webView", &Self::webView, kSaved | kScript)
      .Method("Init", &Self::Init)
      .Names("immersiveMode")
      .Method("Load", [](Self& self, Text url) { self.View().Load(url); })
      .Names("url")
      .Method("LoadHTMLString",
              [](Self& self, Text html, const OptionalText& base) { self.View().LoadHtml(html, base); })
      .Names("html, base")
      .Method("Stop", [](Self& self) { self.View().Stop(); })
      .Method("Reload", [](Self& self) { self.View().Reload(); })
      .Method("GoBack", [](Self& self) { self.View().GoBack(); })
      .Method("GoForward", [](Self& self) { self.View().GoForward(); })
      .Method("CanGoBack", [](Self& self) { return self.View().CanGoBack(); })
      .Method("CanGoForward", [](Self& self) { return self.View().CanGoForward(); })
      .Method("EvaluatingJavaScript", &Self::EvaluatingJavaScript)
      .Names("script")
      .Method("AddJavaScript", [](Self& self, Text script) { self.View().RunScript(script); })
      .Names("script")
      .Method("CleanCache", [](Self& self) { self.View().ClearCache(); })
      .Static(
          "SetCookie", [](Text url, Text cookie, bool) { BrowserView::SetCookie(url, cookie); }, Defaults(false))
      .Names("url, cookie, ignored")
      .Static(
          "GetCookie", [](Text url, Text name, bool) { return BrowserView::GetCookie(url, name); }, Defaults(false))
      .Names("url, name, ignored")
      .Method("AddPermissionRequestTrustSite", [](Self& self, Text url) { self.View().TrustForPermissions(url); })
      .Names("url")
      .Method("AddUrlScheme", [](Self& self, Text scheme) { self.View().AddMessageScheme(scheme); })
      .Names("scheme")
      .Method("RemoveUrlScheme", [](Self& self, Text scheme) { self.View().RemoveMessageScheme(scheme); })
      .Names("scheme")
      .Method("SetHeaderField", [](Self& self, Text name, Text value) { self.View().SetHeader(name, value); })
      .Names("name, value")
      .Method("SetVerticalScrollBarShow", [](Self& self, bool shown) { self.View().ShowVerticalScrollBar(shown); })
      .Names("shown")
      .Method("SetHorizontalScrollBarShow", [](Self& self, bool shown) { self.View().ShowHorizontalScrollBar(shown); })
      .Names("shown")
      .Method("SetAllowAutoPlay", [](Self& self, bool allowed) { self.View().SetAutoPlay(allowed); })
      .Names("allowed")
      .Method("SetAllowInlinePlay", [](Self&, bool) {})
      .Names("allowed")
      .Property(
          "zoomEnable", [](Self& self) { return self.View().zoomEnabled; },
          [](Self& self, bool enabled) { self.View().zoomEnabled = enabled; }, kScript)
      .Property("userAgent", [](Self& self) { return self.View().UserAgent(); })
      .Method("SetUserAgent", [](Self& self, Text text) { self.View().SetUserAgent(text); })
      .Names("text")
      .Method("SetBackgroundColor", [](Self& self, Color color) { self.View().SetBackground(color); })
      .Names("color")
      .Method("SetBackgroundColor",
              [](Self& self, float r, float g, float b, float a) {
                self.View().SetBackground({r, g, b, a});
              })
      .Names("r, g, b, a")
      .Method("Show", [](Self& self) { self.View().Show(); })
      .Method("Show", [](Self& self, bool fade, BrowserEdge edge, float seconds,
                         Action then) { self.View().Show(fade, edge, seconds, std::move(then)); })
      .Names("fade, edge, seconds, then")
      .Method("Hide", [](Self& self) { self.View().Hide(); })
      .Method("Hide", [](Self& self, bool fade, BrowserEdge edge, float seconds,
                         Action then) { self.View().Hide(fade, edge, seconds, std::move(then)); })
      .Names("fade, edge, seconds, then")
      .Method("SetEdgeInsets", &Self::SetEdgeInsets)
      .Names("camera, leftTop, rightBottom")
      .Method("SetMargins", &Self::SetMargins)
      .Names("top, bottom, left, right")
      .Static("ConvertPixelToPoint", &ConvertPixelToPoint)
      .Names("pixel, width")
      .StaticProperty("screenWidth", &Screen::Width);
}

void WebViewEx::Init(bool immersiveMode) {
  webView = GetComponent<BrowserView>();
  if (!webView) webView = &Owner().AddComponent<BrowserView>();
  webView->backButtonEnabled = false;
  webView->SetBackground(Color::Clear());
  webView->showsSpinner = false;
  if (!immersiveMode) webView->immersive = false;
  Forward(*webView);
}

void WebViewEx::EvaluatingJavaScript(const std::string& script) {
  View().RunScript(script, [self = Ref(this)](BrowserResult& result) {
    if (self && self->onLoadComplete) self->onLoadComplete->Call(result.code, result.data);
  });
}

void WebViewEx::SetEdgeInsets(const Camera& camera, const SceneObject& leftTop, const SceneObject& rightBottom) {
  const Vector3 first = glm::trunc(camera.WorldToScreen(leftTop.GetTransform().Position()));
  const Vector3 second = glm::trunc(camera.WorldToScreen(rightBottom.GetTransform().Position()));
  SetFrame({Truncate(Screen::Size().y - first.y), Truncate(first.x), Truncate(second.y),
            Truncate(Screen::Size().x - second.x)});
}

BrowserView& WebViewEx::View() const {
  if (!webView) throw Error("there is no browser view; call Init first");
  return *webView;
}

void WebViewEx::SetFrame(std::array<int, 4> values) {
  mWebViewRect = values;
  const Vector4 frame(values[0], values[1], values[2], values[3]);
  View().SetFrame({frame.x, frame.y, frame.z, frame.w});
}

}  // namespace parlour
