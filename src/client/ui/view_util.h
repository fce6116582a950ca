#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

class Canvas;
class Tween;

/// Makes views from the templates of bundles, and stacks them on the five layers of the UI root. Every load counts as a
/// use of its bundle; releasing views and bundles is the scripts' job.
class ViewUtil {
  PARLOUR_STATIC_CLASS(ViewUtil, "ViewUtil");

  using ViewCallback = Callback<void(SceneObject&)>;

  /// Throws, leaving no copy behind, when the view cannot be made.
  static SceneObject& InitViewObject(const std::string& bundlePath, const std::string& name, int showLayer);
  /// A failure is thrown when it is known during the call, and logged when it comes later; the callback is not called.
  static void InitViewObjectAsync(const std::string& bundlePath, const std::string& name, int showLayer,
                                  ViewCallback callback);
  /// With a `showLayer` outside 0 to 4 the view stands at the top of the scene, with order 0.
  static void InitCanvas(SceneObject& view, int showLayer);
  /// Orders the canvas after the nearest active sibling below the view that has one.
  static void SetCanvasData(Transform& view, Canvas& canvas);
  static void ShowTop(SceneObject& view);

  /// A copy at the parent's origin. None, with an error logged, when the bundle has no such template.
  static SceneObject* InitObject(const std::string& bundlePath, const std::string& name, SceneObject& parent);
  /// A plain copy at the top of the scene.
  static SceneObject& InitTable(const std::string& bundlePath, const std::string& name);
  static SceneObject& AddChild(SceneObject* parent, SceneObject& original, const OptionalText& name);
  static void DestroyChilds(SceneObject& object);
  static Tween& TweenAnchorPos(RectTransform& rect, float x, float y, float duration, bool snapping);
};

}  // namespace parlour
