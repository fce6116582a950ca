#pragma once

#include "platform/gui/controls/tint_fade.h"
#include "platform/gui/events/event_handlers.h"
#include "platform/meta/event.h"
#include "platform/render/sprite.h"

namespace parlour {

/// The base of the controls: a press selects it, the arrow keys lead on to its neighbours, and its graphic shows the
/// state that it is in.
class Selectable : public UiBehaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public MoveHandler {
  PARLOUR_CLASS(Selectable, UiBehaviour, "Engine.UI.Selectable");

  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  /// Its own flag.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether the user can work it now: it is live, and neither its flag nor a canvas group forbids it.
  bool IsUsable() const;
  State GetState() const;

  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition);
  /// When there is none at waking, it is the graphic on its own object.
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Ref<Graphic> graphic);

  void Select();
  /// The usable control that lies best in that direction, or null.
  Selectable* Neighbour(Vector2 direction) const;

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(EventData&) override {}
  void OnMove(AxisEventData& event) override;

  float fadeSeconds = 0.1f;
  /// Whether the arrow keys lead to it and away from it.
  bool navigable = true;

 protected:
  void Wake() override;
  void OnEnable() override { ShowState(0); }
  void OnDisable() override;
  void OnCanvasGroupChanged() override { ShowState(fadeSeconds); }
  void OnParentChanged() override { ShowState(0); }

  bool Accepts(const PointerEventData& event) const { return event.IsPrimary() && IsUsable(); }

 private:
  struct Look {
    Color tint;
    Ref<Sprite> sprite;
  };

  template <State state, auto part>
  static void DescribeLook(TypeBuilder<Selectable, UiBehaviour>& type, std::string_view name);

  void ShowState(float seconds);
  void Show(const Look& look, float seconds);
  void ShowPlain() { Show({Color::White()}, 0); }

  std::array<Look, 4> _looks{{{Color::White()},
                              {Color{0.96f, 0.96f, 0.96f}},
                              {Color{0.78f, 0.78f, 0.78f}},
                              {Color{0.78f, 0.78f, 0.78f, 0.5f}}}};
  Transition _transition = Transition::ColorTint;
  Ref<Graphic> _targetGraphic;
  TintFade _fade;
  bool _interactable = true;
  bool _hovered = false;
  bool _pressed = false;
};

PARLOUR_ENUM(Selectable::Transition, "Engine.UI.Selectable.Transition", {"None", None}, {"ColorTint", ColorTint},
             {"SpriteSwap", SpriteSwap});

}  // namespace parlour
