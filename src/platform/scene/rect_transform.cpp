#include "platform/scene/rect_transform.h"

#include "platform/meta/event.h"

namespace parlour {

void RectTransform::Describe(TypeBuilder<RectTransform, Transform>& type) {
  type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, kSaved | kScript)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, kSaved | kScript)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot, kSaved | kScript)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, kSaved | kScript)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                kSaved | kScript)
      .Property("anchoredPosition3D", &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D,
                kScript)
      .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin, kScript)
      .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax, kScript)
      .Property("size", &RectTransform::Size, &RectTransform::SetSize, kScript)
      .Property("rect", &RectTransform::GetRect)
      .StaticProperty("onReapply", &Reapplied)
      .Method("WorldCorners", [](const RectTransform& self) {
        const auto corners = self.WorldCorners();
        return std::vector(corners.begin(), corners.end());
      });
}

EventBase& RectTransform::Reapplied() {
  static const auto event = New<Event<Object&>>();
  return *event;
}

const TypeInfo& RectTransform::Type() const { return _isRect ? TypeOf<RectTransform>() : TypeOf<Transform>(); }

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  StoreLocalPosition({Vector2(LocalPosition()), position.z});
  SetAnchoredPosition(position);
}

void RectTransform::SetLocalPosition(Vector3 position) {
  StoreLocalPosition(position);
  if (_isRect) _anchoredPosition = Vector2(position) - AnchorPoint();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = _rect.Min();
  const Vector2 max = _rect.Max();
  return {PointToWorld({min, 0}), PointToWorld({min.x, max.y, 0}), PointToWorld({max, 0}),
          PointToWorld({max.x, min.y, 0})};
}

void RectTransform::BecomeRect() {
  if (std::exchange(_isRect, true)) return;
  SetLocalPosition(LocalPosition());
  Refit();
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
  if (std::exchange(setting, value) != value) Refit();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  _sizeDelta = max - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
  Refit();
}

Rect RectTransform::ParentRect() const { return _parent ? static_cast<RectTransform*>(_parent)->_rect : Rect(); }

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Refit() {
  StoreLocalPosition({AnchorPoint() + _anchoredPosition, LocalPosition().z});
  const Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  if (std::exchange(_rect, rect) == rect) return;
  Notify(&Component::OnRectChanged);
  if (_parent) _parent->Notify(&Component::OnChildRectChanged);
  for (Transform* child : _children) {
    if (RectTransform* childRect = child->AsRect()) childRect->Refit();
  }
}

}  // namespace parlour
