#include "client/ui/transform_util.h"

#include "platform/scene/scene_object.h"

namespace parlour {
namespace {

template <class Vector>
Vector With(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

template <int axis>
void SetCoordinate(Transform& transform, float value, bool local) {
  local ? transform.SetLocalPosition(With(transform.LocalPosition(), axis, value))
        : transform.SetPosition(With(transform.Position(), axis, value));
}

template <int axis>
void AddToCoordinate(Transform& transform, float amount, bool local) {
  SetCoordinate<axis>(transform, (local ? transform.LocalPosition() : transform.Position())[axis] + amount, local);
}

template <int axis>
void SetAnchoredCoordinate(RectTransform& rect, float value) {
  rect.SetAnchoredPosition(With(rect.AnchoredPosition(), axis, value));
}

template <int axis>
void SetSide(RectTransform& rect, float value) {
  rect.SetSizeDelta(With(rect.SizeDelta(), axis, value));
}

}  // namespace

void TransformUtil::Describe(TypeBuilder<TransformUtil>& type) {
  type.Static("SetX", &SetCoordinate<0>)
      .Static("SetY", &SetCoordinate<1>)
      .Static("SetZ", &SetCoordinate<2>)
      .Static("AddX", &AddToCoordinate<0>)
      .Static("AddY", &AddToCoordinate<1>)
      .Static("AddZ", &AddToCoordinate<2>)
      .Static("SetAnchoredPositionX", &SetAnchoredCoordinate<0>)
      .Static("SetAnchoredPositionY", &SetAnchoredCoordinate<1>)
      .Static("SetAnchoredPosition",
              [](RectTransform& rect, float x, float y) { rect.SetAnchoredPosition(Vector2(x, y)); })
      .Static("SetSizeDeltaX", &SetSide<0>)
      .Static("SetSizeDeltaY", &SetSide<1>)
      .Static("SetSizeDelta", [](RectTransform& rect, float x, float y) { rect.SetSizeDelta(Vector2(x, y)); });
}

}  // namespace parlour
