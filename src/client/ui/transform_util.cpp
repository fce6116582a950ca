/*
 * Gives scripts functions that change a single axis of a transform's position, or of a rectangle's
 * anchored position or size. Each reads the whole vector, replaces one component and writes the
 * vector back, so the other axes keep their values. The axis is a template argument, which lets
 * one body serve X, Y and Z while every registered function has a plain signature.
 */
#include "client/ui/transform_util.h"

#include "platform/scene/scene_object.h"

namespace parlour {
namespace {

// The vector comes in by value, so the caller's copy stays as it was: With({4, 5, 6}, 1, 9)
// returns {4, 9, 6}.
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
  // The old value must come from the same space that SetCoordinate writes to, or the parent's
  // offset would get into the sum.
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
      .Names("transform, value, local")
      .Static("SetY", &SetCoordinate<1>)
      .Names("transform, value, local")
      .Static("SetZ", &SetCoordinate<2>)
      .Names("transform, value, local")
      .Static("AddX", &AddToCoordinate<0>)
      .Names("transform, amount, local")
      .Static("AddY", &AddToCoordinate<1>)
      .Names("transform, amount, local")
      .Static("AddZ", &AddToCoordinate<2>)
      .Names("transform, amount, local")
      .Static("SetAnchoredPositionX", &SetAnchoredCoordinate<0>)
      .Names("rect, value")
      .Static("SetAnchoredPositionY", &SetAnchoredCoordinate<1>)
      .Names("rect, value")
      .Static("SetAnchoredPosition",
              [](RectTransform& rect, float x, float y) { rect.SetAnchoredPosition(Vector2(x, y)); })
      .Names("rect, x, y")
      .Static("SetSizeDeltaX", &SetSide<0>)
      .Names("rect, value")
      .Static("SetSizeDeltaY", &SetSide<1>)
      .Names("rect, value")
      .Static("SetSizeDelta", [](RectTransform& rect, float x, float y) { rect.SetSizeDelta(Vector2(x, y)); })
      .Names("rect, x, y");
}

}  // namespace parlour
