#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/ui_behaviour.h"
#include "platform/meta/event.h"

namespace parlour {

class LoopBaseNode;
class LoopScrollView;

PARLOUR_EVENT(LoopBaseNodeEvent, "Engine.Events.Event_LoopBaseNode", LoopBaseNode&);

class LoopDataChangeEvent final : public LoopBaseNodeEvent {
  PARLOUR_CLASS(LoopDataChangeEvent, LoopBaseNodeEvent, "LoopScrollView.OnDataChangeEvent") { type.Constructor<>(); }
};

/// A cell of a LoopScrollView. It reports its clicks and long presses to the list's callbacks.
class LoopBaseNode : public UiBehaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
  PARLOUR_CLASS(LoopBaseNode, UiBehaviour, "LoopBaseNode");

  /// The list that it lies in, or null.
  LoopScrollView* loopScrollView();
  void OnPointerDown(PointerEventData& event) final;
  void OnPointerUp(PointerEventData& event) final;
  void OnPointerClick(PointerEventData& event) final;
  virtual void OnDataChange();

  int index = 0;
  Value data;
  Ref<LoopDataChangeEvent> onDataChange = New<LoopDataChangeEvent>();

 protected:
  void OnDisable() override { CancelCalls(); }

 private:
  static constexpr float kPressLastTime = 0.8f;

  /// The list, when it wants its cells' events.
  LoopScrollView* Listener();

  Ref<LoopScrollView> m_loopScrollView;
  float m_pressDownTime = 0;
  Ref<PointerEventData> m_eventData;
};

}  // namespace parlour
