/*
 * Turns the callbacks of an event trigger into events that the host's code can listen to. A caller
 * gets the component of an object through Get and adds its listeners to the relay it wants; the
 * override of the matching callback then invokes that relay with the owner and the event data. The
 * relays are made together with the component, so the overrides use them without a test for null.
 */
#pragma once

#include "client/ui/shortcut_extensions.h"
#include "platform/gui/events/event_trigger.h"

namespace parlour {

/// Relays its object's UI events to the host's own code: each field calls its listeners with the object and the event.
class EventTriggerListener final : public EventTrigger {
  // The empty body takes the place of the Describe that other components define in a source file,
  // so no field or method is registered here.
  PARLOUR_CLASS(EventTriggerListener, EventTrigger, "EventTriggerListener") {}

  template <class Data>
  using Relay = Ref<Event<SceneObject&, Data&>>;

  /// Adds one when the object has none.
  static EventTriggerListener& Get(SceneObject& object) {
    return ShortcutExtensions::AddUniqueComponent<EventTriggerListener>(object);
  }

  // None of these overrides calls the version in EventTrigger, so whatever that does on an event
  // is not done for this class.
  void OnPointerClick(PointerEventData& event) override { onClick->Invoke(Owner(), event); }
  void OnPointerDown(PointerEventData& event) override { onDown->Invoke(Owner(), event); }
  void OnPointerEnter(PointerEventData& event) override { onEnter->Invoke(Owner(), event); }
  void OnPointerExit(PointerEventData& event) override { onExit->Invoke(Owner(), event); }
  void OnPointerUp(PointerEventData& event) override { onUp->Invoke(Owner(), event); }
  void OnBeginDrag(PointerEventData& event) override { onBeginDrag->Invoke(Owner(), event); }
  void OnDrag(PointerEventData& event) override { onDrag->Invoke(Owner(), event); }
  // The relay's name turns the words round: onDragEnd belongs to OnEndDrag.
  void OnEndDrag(PointerEventData& event) override { onDragEnd->Invoke(Owner(), event); }
  void OnDrop(PointerEventData& event) override { onDrop->Invoke(Owner(), event); }
  void OnScroll(PointerEventData& event) override { onScroll->Invoke(Owner(), event); }
  void OnSelect(EventData& event) override { onSelect->Invoke(Owner(), event); }
  void OnUpdateSelected(EventData& event) override { onUpdateSelect->Invoke(Owner(), event); }
  void OnSubmit(EventData& event) override { onSubmit->Invoke(Owner(), event); }
  void OnCancel(EventData& event) override { onCancel->Invoke(Owner(), event); }
  void OnMove(AxisEventData& event) override { onMove->Invoke(Owner(), event); }

  // The const fixes which event object a relay refers to, not who listens to it. Listeners can
  // still come and go, but a relay cannot be replaced or set to null.
  const Relay<PointerEventData> onClick = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onDown = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onEnter = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onExit = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onUp = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onBeginDrag = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onDrag = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onDragEnd = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onDrop = NewRelay<PointerEventData>();
  const Relay<PointerEventData> onScroll = NewRelay<PointerEventData>();
  const Relay<EventData> onSelect = NewRelay<EventData>();
  const Relay<EventData> onUpdateSelect = NewRelay<EventData>();
  const Relay<EventData> onSubmit = NewRelay<EventData>();
  const Relay<EventData> onCancel = NewRelay<EventData>();
  const Relay<AxisEventData> onMove = NewRelay<AxisEventData>();
  /// For whoever listens.
  Value parameter;

 private:
  // Data has to be named at each call, as there is no argument to deduce it from. The field
  // initialisers above may use this although it is declared after them.
  template <class Data>
  static Relay<Data> NewRelay() {
    return New<Event<SceneObject&, Data&>>();
  }
};

}  // namespace parlour
