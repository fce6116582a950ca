#pragma once

#include "platform/gui/controls/selectable.h"

namespace parlour {

/// A control with a handle that is moved along a track, which is the rectangle of the handle's parent.
class TrackControl : public Selectable, public PotentialDragHandler, public DragHandler {
  PARLOUR_CLASS(TrackControl, Selectable, "Engine.UI.TrackControl");

  /// The way in which the value grows.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction) { Change(_direction, direction); }
  RectTransform* Handle() const { return _handle.Get(); }
  void SetHandle(Ref<RectTransform> handle) { Change(_handle, std::move(handle)); }

  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnMove(AxisEventData& event) override;

 protected:
  TrackControl() = default;

  void OnEnable() override;

  /// Puts the parts where the value says.
  virtual void PlaceParts() = 0;
  /// Changes the value by one step up (1) or down (-1).
  virtual void Nudge(float sign) = 0;

  /// Stores a setting, and tells whether it differs.
  template <class T>
  bool Change(T& setting, std::type_identity_t<T> value) {
    if (std::exchange(setting, value) == value) return false;
    if (IsAwake()) PlaceParts();
    return true;
  }

  // Places along the track are shares of it, counted the way in which the value grows.
  /// Where the pointer is along the track of `part`, which may be none.
  std::optional<float> PointerShare(const RectTransform* part, const PointerEventData& event) const;
  /// Anchors the part, which may be none, between two places.
  void Span(RectTransform* part, float from, float to) const;
  bool IsOnHandle(const PointerEventData& event) const;

 private:
  int Axis() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
  bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _handle;
};

PARLOUR_ENUM(TrackControl::Direction, "Engine.UI.TrackControl.Direction", {"LeftToRight", LeftToRight},
             {"RightToLeft", RightToLeft}, {"BottomToTop", BottomToTop}, {"TopToBottom", TopToBottom});

}  // namespace parlour
