/*
 * Turns wheel and touch input into changes of the rectangle's scale and anchored position once per
 * Update. The wheel is handled first, then a one-finger drag or a two-finger pinch, and the bounds
 * are applied last. Drag and Pinch recognise their first frame by comparing with the touch count
 * of the frame before.
 */
#include "client/ui/ui_pinch_zoom.h"

#include "platform/device/input.h"
#include "platform/gui/screen_points.h"

namespace parlour {
namespace {

constexpr float kWheelIn = 1.1f;
constexpr float kWheelOut = 0.9f;

/// Unlike std::clamp it is defined for bounds in the wrong order.
float Bounded(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

}  // namespace

void UiPinchZoom::Describe(TypeBuilder<UiPinchZoom, ScriptComponent>& type) {
  type.Field("MaxScale", &Self::MaxScale, kSaved | kScript)
      .Field("MinScale", &Self::MinScale, kSaved | kScript)
      .Field("camera", &Self::camera, kSaved | kScript)
      .Field("xMin", &Self::xMin, kSaved | kScript)
      .Field("xMax", &Self::xMax, kSaved | kScript)
      .Field("yMin", &Self::yMin, kSaved | kScript)
      .Field("yMax", &Self::yMax, kSaved | kScript);
}

void UiPinchZoom::Update() {
  if (!camera) return;
  RectTransform& rect = GetRectTransform();
  const float wheel = Input::Wheel().y;
  const Vector3 before = rect.LocalScale();
  // The limit is tested before the step: a scale of 5.9 passes a maximum of 6 and becomes 6.49,
  // after which the wheel stops zooming in.
  if (wheel > 0 && before.x < MaxScale) ZoomAbout(Input::MousePosition(), before * kWheelIn);
  if (wheel < 0 && before.x > MinScale) ZoomAbout(Input::MousePosition(), before * kWheelOut);

  const int touches = Input::TouchCount();
  if (touches == 1) Drag();
  if (touches == 2) Pinch();
  // Stored after Drag and Pinch, which still need the previous frame's count.
  _priorInputCount = touches;

  // Read again, since the zoom above may have changed both. The bounds grow with the scale: an
  // xMax of 100 allows 200 at a scale of 2.
  const Vector3 scale = rect.LocalScale();
  const Vector2 position = rect.AnchoredPosition();
  rect.SetAnchoredPosition(
      {Bounded(position.x, xMin * scale.x, xMax * scale.x), Bounded(position.y, yMin * scale.y, yMax * scale.y)});
}

void UiPinchZoom::Drag() {
  const std::optional<Vector2> finger = InParent(Input::GetTouch(0).position);
  if (!finger) return;
  RectTransform& rect = GetRectTransform();
  // Taken anew whenever the count becomes one, also when a finger is lifted from a pinch, so the
  // rectangle does not jump to the finger.
  if (_priorInputCount != 1) _grab = *finger - rect.AnchoredPosition();
  rect.SetAnchoredPosition(*finger - _grab);
}

void UiPinchZoom::Pinch() {
  RectTransform& rect = GetRectTransform();
  const Vector2 first = Input::GetTouch(0).position, second = Input::GetTouch(1).position;
  const float length = glm::distance(first, second);
  if (_priorInputCount != 2) {
    _touchScale = rect.LocalScale().x;
    _touchLength = length;
    _priorMiddle.reset();
  }
  // Fingers that began on the same point give no ratio to divide by, so this pinch does nothing
  // until the touch count changes.
  if (_touchLength == 0) return;

  // Panning first leaves what was between the fingers exactly between them.
  const Vector2 middle = (first + second) / 2.0f;
  // Stores this frame's middle for the next one and yields the last; on the first frame there is
  // none, so nothing is panned.
  const std::optional<Vector2> before = std::exchange(_priorMiddle, InParent(middle));
  if (before && _priorMiddle) rect.SetAnchoredPosition(rect.AnchoredPosition() + *_priorMiddle - *before);
  // Measured from the start of the pinch, so rounding does not build up: 200 apart at scale 1.5,
  // then 300 apart, gives 2.25.
  const float zoom = Bounded(length * _touchScale / _touchLength, MinScale, MaxScale);
  ZoomAbout(middle, {zoom, zoom, 1});
}

void UiPinchZoom::ZoomAbout(Vector2 point, Vector3 scale) {
  RectTransform& rect = GetRectTransform();
  const std::optional<Vector2> before = ScreenPoints::ToLocal(rect, point, camera.Get());
  rect.SetLocalScale(scale);
  const std::optional<Vector2> after = ScreenPoints::ToLocal(rect, point, camera.Get());
  // A point 100 from the pivot at scale 1 has local coordinate 50 at scale 2. The difference of
  // -50, times 2, moves the rectangle by -100 and brings the point back.
  if (before && after) rect.SetAnchoredPosition(rect.AnchoredPosition() + (*after - *before) * scale.x);
}

// Empty when the parent is no rectangle; then Drag does nothing and Pinch zooms without panning.
std::optional<Vector2> UiPinchZoom::InParent(Vector2 point) const {
  const Transform* parent = GetTransform().Parent();
  const RectTransform* rect = parent ? parent->AsRect() : nullptr;
  return rect ? ScreenPoints::ToLocal(*rect, point, camera.Get()) : std::nullopt;
}

}  // namespace parlour
