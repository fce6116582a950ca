#include "platform/gui/controls/track_control.h"

#include "platform/gui/screen_points.h"
#include "platform/render/camera.h"

namespace parlour {

void TrackControl::Describe(TypeBuilder<TrackControl, Selectable>& type) {
  type.Property("direction", &Self::GetDirection, &Self::SetDirection, kSaved | kScript)
      .Property("handle", &Self::Handle, &Self::SetHandle, kSaved | kScript);
}

void TrackControl::OnMove(AxisEventData& event) {
  const float sign = event.MoveVector()[Axis()];
  if (sign == 0 || !IsUsable()) return Selectable::OnMove(event);
  Nudge(IsReversed() ? -sign : sign);
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  PlaceParts();
}

std::optional<float> TrackControl::PointerShare(const RectTransform* part, const PointerEventData& event) const {
  const RectTransform* track = part && part->Parent() ? part->Parent()->AsRect() : nullptr;
  const auto point = track ? event.PointIn(*track) : std::nullopt;
  if (!point || !(track->Size()[Axis()] > 0)) return std::nullopt;
  const float share = (*point - track->GetRect().Min())[Axis()] / track->Size()[Axis()];
  return IsReversed() ? 1 - share : share;
}

void TrackControl::Span(RectTransform* part, float from, float to) const {
  if (!part) return;
  Vector2 min(0);
  Vector2 max(1);
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  part->SetAnchorMin(min);
  part->SetAnchorMax(max);
}

bool TrackControl::IsOnHandle(const PointerEventData& event) const {
  return _handle && ScreenPoints::IsInside(*_handle, event.position, event.pressHit.camera.Get());
}

}  // namespace parlour
