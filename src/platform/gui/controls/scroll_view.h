#pragma once

#include "platform/gui/controls/scrollbar.h"

namespace parlour {

/// Moves its content behind its viewport, by dragging, the wheel and scrollbars. Clipping is left to a mask.
/// A subclass that overrides OnEnable, OnDisable or LateUpdate calls this class's too.
class ScrollView : public UiBehaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  PARLOUR_CLASS(ScrollView, UiBehaviour, "Engine.UI.ScrollView");

  /// What happens at the content's ends.
  enum class MovementType { Unrestricted, Elastic, Clamped };
  PARLOUR_EVENT(ChangeEvent, "Engine.UI.ScrollView.ChangeEvent", Vector2);

  /// The viewport, or else its own rectangle.
  RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }
  Scrollbar* HorizontalScrollbar() const { return _bars[0].scrollbar.Get(); }
  void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) { Attach(0, std::move(scrollbar)); }
  Scrollbar* VerticalScrollbar() const { return _bars[1].scrollbar.Get(); }
  void SetVerticalScrollbar(Ref<Scrollbar> scrollbar) { Attach(1, std::move(scrollbar)); }

  /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one; it lies beyond those while the
  /// content is pulled past an end. Setting it first rebuilds the layouts that are dirty.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetNormalizedPosition(int axis, float position);

  void StopMovement() { velocity = Vector2(0); }
  bool IsDragging() const { return _drag.has_value(); }
  /// Moves the content, along the axes that scroll, without upsetting a drag under way.
  void SetContentPosition(Vector2 position);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About how many seconds the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units to a notch of the wheel.
  float scrollSensitivity = 40;
  /// Deactivates a scrollbar's object while the content fits.
  bool autoHideScrollbars = false;
  /// Of the content, in units a second.
  Vector2 velocity{0};
  /// Raised in the late update, with the normalised position, when the content or the view has moved or changed size.
  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();

 protected:
  void OnEnable() override { _reported.reset(); }
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// Both in the view's space. The content is grown about its pivot to be no smaller than the view.
  struct Bounds {
    /// How far the content has to move to cover the view again, once it has moved by `shift`.
    Vector2 Shortfall(Vector2 shift) const;
    Vector2 Hidden() const { return content.Size() - view.Size(); }
    bool operator==(const Bounds&) const = default;

    Rect view;
    Rect content;
  };

  struct Drag {
    int pointerId;
    Vector2 pointerStart;
    Vector2 contentStart;
    /// Where the content was in the last frame.
    Vector2 contentBefore;
    /// None for a drag that a script makes up.
    Ref<PointerEventData> gesture;
  };

  struct Bar {
    Ref<Scrollbar> scrollbar;
    Connection connection;
  };

  Bounds MeasureBounds() const;
  Vector2 Axes() const { return {horizontal, vertical}; }
  /// Bounds::Shortfall along the axes that scroll and have ends.
  Vector2 Correction(Vector2 shift = Vector2(0)) const;
  void MoveContent(Vector2 position);
  void Glide(float delta);
  void Report();
  void Attach(int axis, Ref<Scrollbar> scrollbar);
  void ShowOnScrollbar(int axis, const Bounds& bounds);

  std::optional<Drag> _drag;
  std::array<Bar, 2> _bars;
  std::optional<Bounds> _reported;
  bool _settingScrollbar = false;
};

PARLOUR_ENUM(ScrollView::MovementType, "Engine.UI.ScrollView.MovementType", {"Unrestricted", Unrestricted},
             {"Elastic", Elastic}, {"Clamped", Clamped});

}  // namespace parlour
