#pragma once

#include "client/ui/game_module.h"
#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// Passes pointer events on to a collector and then to a module; either may be missing.
class GameEventListener : public ScriptComponent {
  PARLOUR_CLASS(GameEventListener, ScriptComponent, "GameEventListener");

  Ref<GameEventCollector> gameEventCollector;
  Ref<GameModule> gameModule;

 protected:
  GameEventListener() = default;

  template <class... Arguments>
  void PassOn(void (GameEventSource::*method)(Arguments...), std::type_identity_t<Arguments>... arguments) {
    if (gameEventCollector) (*gameEventCollector.*method)(arguments...);
    if (gameModule) (*gameModule.*method)(arguments...);
  }
};

class GameEventTriggerClickListener final : public GameEventListener,
                                            public PointerClickHandler,
                                            public PointerDownHandler,
                                            public PointerUpHandler {
  PARLOUR_CLASS(GameEventTriggerClickListener, GameEventListener, "GameEventTriggerClickListener");

  void OnPointerClick(PointerEventData&) override { PassOn(&GameEventSource::OnButtonClick); }
  void OnPointerDown(PointerEventData& event) override { PassOn(&GameEventSource::OnPointerDown, &event); }
  void OnPointerUp(PointerEventData& event) override { PassOn(&GameEventSource::OnPointerUp, &event); }
};

/// Gives drags to a scroll view before it passes them on.
class GameEventTriggerDragListener final : public GameEventListener,
                                           public BeginDragHandler,
                                           public DragHandler,
                                           public EndDragHandler {
  PARLOUR_CLASS(GameEventTriggerDragListener, GameEventListener, "GameEventTriggerDragListener");

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Ref<ScrollView> scroll;
};

/// Gives the drags along a scroll view's axis to that, and those across it to the collector. The module hears nothing.
class GameEventTriggerDragScrollListener final : public GameEventListener,
                                                 public BeginDragHandler,
                                                 public DragHandler,
                                                 public EndDragHandler {
  PARLOUR_CLASS(GameEventTriggerDragScrollListener, GameEventListener, "GameEventTriggerDragScrollListener");

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Ref<ScrollView> scroll;
  /// The scroll view's axis is the horizontal one.
  bool bScrollHor = false;
  /// How many pixels the pointer travels along an axis to lock the gesture to it.
  float fMoveJudge = 20;

 private:
  bool bHorMove = false;
  bool bVerMove = false;
  Vector2 startPos{0};
};

}  // namespace parlour
