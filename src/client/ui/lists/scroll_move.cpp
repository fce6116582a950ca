/*
 * Moves its rectangle about the parent by drag and by scroll wheel, and lets it glide on after a
 * drag. The drag handlers set the position; LateUpdate works out the speed from how far the
 * rectangle has moved since the last frame, and once the drag is over Glide spends that speed.
 */
#include "client/ui/lists/scroll_move.h"

namespace parlour {
namespace {

constexpr float kRestingSpeed = 1;
/// How quickly the speed follows a drag, in shares a second.
constexpr float kSpeedResponse = 10;

}  // namespace

void ScrollMove::Describe(TypeBuilder<ScrollMove, UiBehaviour>& type) {
  type.Field("m_Inertia", &Self::m_Inertia, kSaved | kScript)
      .Field("scrollSensitivity", &Self::m_ScrollSensitivity, kSaved | kScript)
      .Field("decelerationRate", &Self::m_DecelerationRate, kSaved | kScript)
      .Field("velocity", &Self::m_Velocity, kScript)
      .Property("viewRect", &Self::GetRectTransform)
      .Method("StopMovement", &Self::StopMovement)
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
}

// Taken in the parent's space, because the rectangle's own moves along with the drag.
std::optional<Vector2> ScrollMove::PointInParent(const PointerEventData& event) const {
  return event.PointIn(Ref(GetTransform().Parent())->GetRectTransform());
}

void ScrollMove::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsPrimary()) StopMovement();
}

void ScrollMove::OnBeginDrag(PointerEventData& event) {
  if (!event.IsPrimary() || !IsLive()) return;
  m_PointerStartLocalCursor = PointInParent(event).value_or(Vector2(0));
  m_ContentStartPosition = GetRectTransform().AnchoredPosition();
  m_Dragging = true;
}

void ScrollMove::OnDrag(PointerEventData& event) {
  const auto point = event.IsPrimary() && IsLive() ? PointInParent(event) : std::nullopt;
  // Start plus total travel, so no error adds up: content from (10, 0) with the pointer going from
  // (100, 50) to (130, 40) lands at (40, -10).
  if (point) GetRectTransform().SetAnchoredPosition(m_ContentStartPosition + (*point - m_PointerStartLocalCursor));
}

void ScrollMove::OnEndDrag(PointerEventData& event) {
  if (event.IsPrimary()) m_Dragging = false;
}

void ScrollMove::OnScroll(PointerEventData& event) {
  RectTransform& rect = GetRectTransform();
  rect.SetAnchoredPosition(rect.AnchoredPosition() +
                           Vector2(event.scrollDelta.x, -event.scrollDelta.y) * m_ScrollSensitivity);
}

void ScrollMove::LateUpdate() {
  const float delta = GameTime::UnscaledDelta();
  if (!m_Dragging && m_Velocity != Vector2(0)) Glide(delta);
  const Vector2 position = GetRectTransform().AnchoredPosition();
  if (m_Dragging && m_Inertia && delta > 0) {
    // At a delta of 0.02 the share is 0.2: from rest, 10 units in that frame are 500 a second and
    // raise the speed to 100.
    m_Velocity = Lerp(m_Velocity, (position - m_PrevPosition) / delta, Clamp01(delta * kSpeedResponse));
  }
  // Kept up without a drag too, or the first dragged frame would count older movement.
  m_PrevPosition = position;
}

void ScrollMove::Glide(float delta) {
  for (const int axis : {0, 1}) {
    float& speed = m_Velocity[axis];
    // Raising the rate to the frame's time makes the decay independent of the frame rate: at
    // 0.135, a speed of 1000 is about 367 after half a second.
    speed = m_Inertia ? speed * std::pow(m_DecelerationRate, delta) : 0;
    if (!(std::abs(speed) >= kRestingSpeed)) speed = 0;
  }
  GetRectTransform().SetAnchoredPosition(GetRectTransform().AnchoredPosition() + m_Velocity * delta);
}

}  // namespace parlour
