/*
 * Slides a content rectangle about within a view and keeps scrollbars and listeners informed of
 * where it is. Drags, the wheel, scrollbars and scripts write the content's anchored position at
 * once but tell nobody. The late update then either lets the content glide or, during a drag,
 * samples its velocity, and last compares the measured bounds with those last reported. Only a
 * difference updates the scrollbars and raises onValueChanged, so several moves in one frame make
 * one report. Code that measures or moves needs the content to be set, which the callers check
 * first.
 */
#include "platform/gui/controls/scroll_view.h"

#include "platform/gui/rebuild_queue.h"

namespace parlour {
namespace {

/// Distances below this are rounding errors.
constexpr float kTolerance = 0.01f;
/// Below this, in units a second, the content comes to rest.
constexpr float kRestingSpeed = 1;
/// How quickly the velocity follows a drag, in shares a second.
constexpr float kVelocityResponse = 10;

/// How far the content follows a pull past its end: ever less, and never the whole view.
float Stretch(float pull, float viewSize) {
  // Written this way round, the test also turns away NaN, and it keeps the division below from
  // meeting zero.
  if (!(viewSize > 0)) return 0;
  // With a view of 100, a pull of 100 moves the content 35.5 and a pull of 1000 moves it 84.6. The
  // sign of the pull is kept.
  return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)), pull);
}

template <int axis>
void DescribePosition(TypeBuilder<ScrollView, UiBehaviour>& type, std::string_view name) {
  type.Property(
      name, [](const ScrollView& self) { return self.NormalizedPosition()[axis]; },
      [](ScrollView& self, float position) { self.SetNormalizedPosition(axis, position); }, kScript);
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView, UiBehaviour>& type) {
  type.Field("content", &Self::content, kSaved | kScript)
      .Field("viewport", &Self::viewport, kSaved | kScript)
      .Field("horizontal", &Self::horizontal, kSaved | kScript)
      .Field("vertical", &Self::vertical, kSaved | kScript)
      .Field("movementType", &Self::movementType, kSaved | kScript)
      .Field("elasticity", &Self::elasticity, kSaved | kScript)
      .Field("inertia", &Self::inertia, kSaved | kScript)
      .Field("decelerationRate", &Self::decelerationRate, kSaved | kScript)
      .Field("scrollSensitivity", &Self::scrollSensitivity, kSaved | kScript)
      .Property("horizontalScrollbar", &Self::HorizontalScrollbar, &Self::SetHorizontalScrollbar, kSaved | kScript)
      .Property("verticalScrollbar", &Self::VerticalScrollbar, &Self::SetVerticalScrollbar, kSaved | kScript)
      .Field("autoHideScrollbars", &Self::autoHideScrollbars, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Field("velocity", &Self::velocity, kScript)
      .Property("normalizedPosition", &Self::NormalizedPosition, Overload<Vector2>(&Self::SetNormalizedPosition),
                kScript)
      .Property("isDragging", &Self::IsDragging)
      .Method("StopMovement", &Self::StopMovement)
      .Method("SetContentPosition", &Self::SetContentPosition)
      .Names("position")
      .Method("OnInitializePotentialDrag", &Self::OnInitializePotentialDrag)
      .Names("event")
      .Method("OnBeginDrag", &Self::OnBeginDrag)
      .Names("event")
      .Method("OnDrag", &Self::OnDrag)
      .Names("event")
      .Method("OnEndDrag", &Self::OnEndDrag)
      .Names("event")
      .Method("OnScroll", &Self::OnScroll)
      .Names("event");
  DescribePosition<0>(type, "horizontalNormalizedPosition");
  DescribePosition<1>(type, "verticalNormalizedPosition");
}

Vector2 ScrollView::NormalizedPosition() const {
  Vector2 position(0);
  if (!content) return position;
  const Bounds bounds = MeasureBounds();
  for (int axis : {0, 1}) {
    const float hidden = bounds.Hidden()[axis];
    // With a view from 0 to 100 and content from -50 to 250, 200 is hidden and 50 has passed,
    // which gives 0.25.
    const float passed = (bounds.view.Min() - bounds.content.Min())[axis];
    // The ends are exactly 0 and 1, for those who compare with them.
    if (std::abs(passed) < kTolerance) continue;
    if (std::abs(passed - hidden) < kTolerance) {
      position[axis] = 1;
    } else {
      // Content that just fits has nothing to divide by, so it counts as 1 when it lies below the
      // view's lower edge and 0 otherwise.
      position[axis] = hidden > kTolerance ? passed / hidden : passed > 0;
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  for (int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  RebuildQueue::Flush();
  if (!content) return;
  const Bounds bounds = MeasureBounds();
  Vector2 shift(0);
  // Places the content's lower edge at the view's, less the hidden share: with 200 hidden,
  // position 0.25 puts it 50 below. The position is not clamped, so values outside 0 to 1 move the
  // content past its ends.
  shift[axis] = (bounds.view.Min() - position * bounds.Hidden() - bounds.content.Min())[axis];
  if (!std::isfinite(shift[axis]) || std::abs(shift[axis]) < kTolerance) return;
  // This does not go through MoveContent, so it also moves along an axis whose scrolling is
  // switched off.
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
  velocity[axis] = 0;
}

void ScrollView::SetContentPosition(Vector2 position) {
  if (!content) return;
  const Vector2 before = content->AnchoredPosition();
  MoveContent(position);
  if (!_drag) return;
  // Both marks shift by what the content really moved. Without the first, the next OnDrag would
  // undo the move; without the second, LateUpdate would take the jump for speed.
  _drag->contentStart += content->AnchoredPosition() - before;
  _drag->contentBefore += content->AnchoredPosition() - before;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsPrimary()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (!event.IsPrimary() || !IsLive() || !content) return;
  // A second finger takes the content over from the first.
  if (const auto point = event.PointIn(ViewRect())) {
    _drag = {event.pointerId, *point, content->AnchoredPosition(), content->AnchoredPosition()};
    // Only an event that is marked as dragging is kept, since LateUpdate drops the drag as soon as
    // the kept event no longer is.
    if (event.dragging) _drag->gesture = &event;
  }
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (!_drag || _drag->pointerId != event.pointerId || !content) return;
  const auto point = event.PointIn(ViewRect());
  if (!point) return;
  // Reckoned from the start of the drag and not from the last event, so content held at an end
  // stays in step with the pointer when it returns.
  Vector2 position = _drag->contentStart + *point - _drag->pointerStart;
  const Vector2 correction = Correction(position - content->AnchoredPosition());
  position += correction;
  if (movementType == MovementType::Elastic) {
    // The correction has already put the content at its end, and this lets it out again by the
    // damped amount. Clamped content stays at the end.
    for (int axis : {0, 1}) position[axis] -= Stretch(correction[axis], ViewRect().Size()[axis]);
  }
  MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollView::OnScroll(PointerEventData& event) {
  if (!IsLive() || !content) return;
  Vector2 shift = Vector2(event.scrollDelta.x, -event.scrollDelta.y) * scrollSensitivity;
  // Most mice have only the one wheel.
  if (!vertical && shift.x == 0) shift.x = -shift.y;
  StopMovement();
  // The correction is for the place after the shift: with 15 left to scroll, a shift of 40 is
  // corrected by -25. The wheel thus never pulls content past an end, not even with Elastic.
  SetContentPosition(content->AnchoredPosition() + shift + Correction(shift));
}

void ScrollView::OnDisable() {
  _drag.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  // Or it would spring away from the size that the content has before its first layout.
  if (!_reported && content) RebuildQueue::Flush();
  if (!content) return;
  // The end never comes from a cell that was passing its drag on and has been recycled or destroyed.
  if (_drag && _drag->gesture && !_drag->gesture->dragging) _drag.reset();
  const float delta = GameTime::UnscaledDelta();
  if (!_drag) {
    Glide(delta);
  } else if (delta > 0) {
    const Vector2 position = content->AnchoredPosition();
    // In a frame without a delta this is skipped and contentBefore stays, so the movement counts
    // in the next one.
    const Vector2 speed = (position - std::exchange(_drag->contentBefore, position)) / delta;
    // At 0.02 seconds a frame the velocity goes a fifth of the way to the new speed, which evens
    // out jerky input. Glide carries on with it after the release.
    velocity = inertia ? Lerp(velocity, speed, Clamp01(delta * kVelocityResponse)) : Vector2(0);
  }
  Report();
}

Vector2 ScrollView::Bounds::Shortfall(Vector2 shift) const {
  const Vector2 shortfall =
      glm::min(view.Min() - content.Min() - shift, 0.0f) + glm::max(view.Max() - content.Max() - shift, 0.0f);
  // Rounding errors become exactly 0, which Glide relies on when it compares with zero to find the
  // content at rest.
  return glm::mix(Vector2(0), shortfall, glm::greaterThan(glm::abs(shortfall), Vector2(kTolerance)));
}

ScrollView::Bounds ScrollView::MeasureBounds() const {
  const RectTransform& view = ViewRect();
  // Going down from the view, rather than through the world, is exact and works while the view is scaled to nothing.
  Matrix4 toView(1);
  if (content->IsInside(view)) {
    for (const Transform* node = content.Get(); node != &view; node = node->Parent()) {
      toView = ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toView;
    }
  } else {
    toView = view.WorldToLocal() * content->LocalToWorld();
  }
  const Vector2 one = MultiplyPoint(toView, {content->GetRect().Min(), 0});
  const Vector2 other = MultiplyPoint(toView, {content->GetRect().Max(), 0});
  // A mirrored content has its corners swapped, hence the absolute value. Content 60 high in a
  // view of 100 lacks 40; with its pivot at the top, all of that is added below, so it rests
  // against the top.
  const Vector2 lacking = glm::max(view.Size() - glm::abs(other - one), 0.0f);
  const Vector2 pivot = content->Pivot();
  return {view.GetRect(),
          Rect::Between(glm::min(one, other) - lacking * pivot, glm::max(one, other) + lacking * (1.0f - pivot))};
}

Vector2 ScrollView::Correction(Vector2 shift) const {
  return movementType == MovementType::Unrestricted ? Vector2(0) : MeasureBounds().Shortfall(shift) * Axes();
}

void ScrollView::MoveContent(Vector2 position) {
  Vector2 allowed = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (Axes()[axis] != 0 && std::isfinite(position[axis])) allowed[axis] = position[axis];
  }
  content->SetAnchoredPosition(allowed);
}

void ScrollView::Glide(float delta) {
  const Vector2 correction = Correction();
  if (correction == Vector2(0) && velocity == Vector2(0)) return;

  Vector2 position = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && correction[axis] != 0) {
      const float end = position[axis] + correction[axis];
      position[axis] = SmoothDamp(position[axis], end, speed, elasticity, delta);
      // The damping only ever nears the end, so the last 0.1 units are jumped and the speed is
      // cleared.
      if (std::abs(position[axis] - end) < 10 * kTolerance) std::tie(position[axis], speed) = std::pair(end, 0.0f);
    } else {
      // Raising to the power of the delta makes the slowing independent of the frame rate: at a
      // rate of 0.135, 0.367 of the speed is left after half a second.
      speed *= inertia ? Axes()[axis] * std::pow(decelerationRate, delta) : 0;
      if (!std::isfinite(speed) || std::abs(speed) < kRestingSpeed) speed = 0;
      position[axis] += speed * delta;
    }
  }
  if (movementType == MovementType::Clamped) {
    const Vector2 back = Correction(position - content->AnchoredPosition());
    position += back;
    // Only an axis that hit its end loses its speed; the other glides on.
    velocity *= Vector2(glm::equal(back, Vector2(0)));
  }
  MoveContent(position);
}

void ScrollView::Report() {
  const Bounds bounds = MeasureBounds();
  // The new bounds are stored before anyone is told, so a move made by a listener is found and
  // reported in the next late update.
  if (std::exchange(_reported, bounds) == bounds) return;
  for (int axis : {0, 1}) ShowOnScrollbar(axis, bounds);
  if (IsLive()) onValueChanged->Invoke(NormalizedPosition());
}

void ScrollView::Attach(int axis, Ref<Scrollbar> scrollbar) {
  _bars[axis] = {scrollbar};
  // Makes the next late update report even if nothing moved, which gives the new scrollbar its
  // size and value.
  _reported.reset();
  if (!scrollbar) return;
  _bars[axis].connection = scrollbar->Moved().Connect([view = Ref(this), axis](float value) {
    // Taking the flag swallows the echo of ShowOnScrollbar's own SetValue. With five steps,
    // content at 0.3 shows as 0.25, and the echo would drag it there. Moved comes before
    // onValueChanged, so a value that a script's listener sets in answer still gets through.
    if (view && view->IsLive() && !std::exchange(view->_settingScrollbar, false)) {
      view->SetNormalizedPosition(axis, value);
    }
  });
}

void ScrollView::ShowOnScrollbar(int axis, const Bounds& bounds) {
  Scrollbar* scrollbar = _bars[axis].scrollbar.Get();
  if (!scrollbar) return;
  // The handle is squeezed while the content is pulled past an end.
  const float shown = bounds.view.Size()[axis] - std::abs(bounds.Shortfall(Vector2(0))[axis]);
  // With a view of 100 and content of 400, a pull of 20 past an end shrinks the handle from 0.25
  // to 0.2.
  scrollbar->SetSize(shown / bounds.content.Size()[axis]);

  _settingScrollbar = true;
  Guarded([&] { scrollbar->SetValue(NormalizedPosition()[axis]); });
  // SetValue emits nothing when the value stays the same, and a flag left set would swallow the
  // user's next move.
  _settingScrollbar = false;
  if (autoHideScrollbars && !scrollbar->IsDestroyed()) scrollbar->Owner().SetActive(bounds.Hidden()[axis] > kTolerance);
}

}  // namespace parlour
