#pragma once

#include "platform/scene/transform.h"

namespace parlour {

class EventBase;

/// A transform with a rectangle, laid out in its parent's by anchors. Under a parent without a rectangle the anchors
/// all lie at the parent's origin.
///
/// Every transform is allocated as one of these and merely counts as a plain Transform until its object is given a
/// rectangle, so that references to it stay good when that happens. Hence ask with AsRect or Cast, never dynamic_cast.
class RectTransform final : public Transform {
 public:
  using Self = RectTransform;
  using Base = Transform;
  static constexpr const char* kTypeName = "Engine.RectTransform";
  static void Describe(TypeBuilder<RectTransform, Transform>& type);
  const TypeInfo& Type() const override;

  /// The anchors are shares of the parent's rectangle, and the pivot a share of its own.
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
  /// How much larger it is than the space between its anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }
  /// Where the pivot lies from the matching point between the anchors.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
  Vector3 AnchoredPosition3D() const { return {_anchoredPosition, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vector3 position);
  void SetLocalPosition(Vector3 position) override;

  /// Where the lower left and the upper right corner lie from their anchors.
  Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  /// In its own space, with the pivot at the origin.
  const Rect& GetRect() const { return _rect; }
  Vector2 Size() const { return _rect.Size(); }
  /// Sets the size delta that gives this size with the present anchors.
  void SetSize(Vector2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

  /// Raised with each rectangle that a layout drives, whenever that layout has laid it out again.
  static EventBase& Reapplied();

 private:
  friend class SceneObject;
  friend class Transform;

  RectTransform() = default;

  void BecomeRect();
  void Change(Vector2& setting, Vector2 value);
  void SetOffsets(Vector2 min, Vector2 max);
  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void Refit();

  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  Vector2 _pivot{0.5f};
  Vector2 _sizeDelta{100};
  Vector2 _anchoredPosition{0};
  Rect _rect;
};

}  // namespace parlour
