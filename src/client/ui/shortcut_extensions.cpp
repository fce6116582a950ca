/*
 * Finds or adds a component, and centres a rectangle in a new parent.
 */
#include "client/ui/shortcut_extensions.h"

namespace parlour {

Component& ShortcutExtensions::AddUniqueComponent(SceneObject& object, const TypeInfo& kind) {
  Component* existing = object.GetComponent(kind);
  return existing ? *existing : object.AddComponent(kind);
}

RectTransform& ShortcutExtensions::SetParentAndNormalize(RectTransform& rect, Transform* parent) {
  // The parent is set first, since the anchors, the position, the rotation and the scale that
  // follow are all relative to it.
  rect.SetParent(parent, false);
  rect.SetAnchorMin(Vector2(0.5f));
  rect.SetAnchorMax(Vector2(0.5f));
  rect.SetAnchoredPosition3D(Vector3(0));
  rect.SetLocalEulerAngles(Vector3(0));
  rect.SetLocalScale(Vector3(1));
  return rect;
}

}  // namespace parlour
