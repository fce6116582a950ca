#pragma once

#include "platform/providers/browser/browser_view.h"
#include "platform/render/camera.h"
#include "platform/scene/script_component.h"

// Both components put four margins into the frame's x, y, width and height as they are, each in an order of its own.
// Scripts rely on that.

namespace parlour {

/// What the two web views share: the script functions that hear of the page.
class PageForwarder : public ScriptComponent {
 public:
  Ref<Function> onLoadComplete;
  Ref<Function> onReceivedMessage;
  Ref<Function> onReceivedKeyCode;
  /// Only held for the scripts.
  Ref<Function> onEvalJavaScriptFinished;

 protected:
  template <class T>
  static void DescribeFunctions(TypeBuilder<T, ScriptComponent>& type);
  /// Each call adds a subscription.
  void Forward(BrowserView& view);
};

/// Opens a page in a browser view of its own, framed by four anchors of the scene.
class WebView final : public PageForwarder {
  PARLOUR_CLASS(WebView, ScriptComponent, "WebView");

  /// The colour and the frame count only in the first call.
  void Init(const std::string& url, Color color, int type, bool autoshow);
  void Close();

  Ref<Camera> cam;
  Ref<Transform> anchor_Top;
  Ref<Transform> anchor_Bottom;
  Ref<Transform> anchor_Left;
  Ref<Transform> anchor_Right;
  /// Only held for the scripts.
  Ref<SceneObject> objClose;

 private:
  Rect FrameFromAnchors() const;

  Ref<BrowserView> InnerView;
};

/// Gives scripts the operations of the browser view on its object, one by one.
class WebViewEx final : public PageForwarder {
  PARLOUR_CLASS(WebViewEx, ScriptComponent, "WebViewEx");

  void Init(bool immersiveMode);
  /// The answer's code and data reach onLoadComplete, as two texts.
  void EvaluatingJavaScript(const std::string& script);
  void SetEdgeInsets(const Camera& camera, const SceneObject& leftTop, const SceneObject& rightBottom);
  void SetMargins(int top, int bottom, int left, int right) { SetFrame({top, bottom, left, right}); }
  /// A point is a pixel on this platform.
  static int ConvertPixelToPoint(float pixel, bool /*width*/) { return Truncate(pixel); }

  Ref<BrowserView> webView;

 private:
  BrowserView& View() const;
  void SetFrame(std::array<int, 4> values);

  std::array<int, 4> mWebViewRect{};
};

}  // namespace parlour
