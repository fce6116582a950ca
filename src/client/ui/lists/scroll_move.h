#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/ui_behaviour.h"

namespace parlour {

/// Lets its rectangle be dragged freely about its parent, and glide on afterwards.
class ScrollMove final : public UiBehaviour,
                         public PotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  PARLOUR_CLASS(ScrollMove, UiBehaviour, "ScrollMove");

  void StopMovement() { m_Velocity = Vector2(0); }
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  bool m_Inertia = false;

 private:
  void OnDisable() override { StopMovement(); }
  void LateUpdate() override;
  void Glide(float delta);
  std::optional<Vector2> PointInParent(const PointerEventData& event) const;

  float m_ScrollSensitivity = 1;
  /// In units a second.
  Vector2 m_Velocity{0};
  bool m_Dragging = false;
  Vector2 m_PointerStartLocalCursor{0};
  Vector2 m_ContentStartPosition{0};
  /// The share of the speed that is left after a second.
  float m_DecelerationRate = 0.135f;
  Vector2 m_PrevPosition{0};
};

}  // namespace parlour
