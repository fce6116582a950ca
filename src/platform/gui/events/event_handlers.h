#pragma once

#include "base/log.h"
#include "platform/gui/events/event_data.h"

// A behaviour gets a UI event by deriving from that event's handler, for as long as it is live. A handler may destroy
// anything, its own object included.

namespace parlour {

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a name and a type, which cannot stand in parentheses.
#define PARLOUR_HANDLER(Class, Method, Data) \
  class Class {                              \
   public:                                   \
    virtual void Method(Data& event) = 0;    \
                                             \
   protected:                                \
    ~Class() = default;                      \
  }
// NOLINTEND(bugprone-macro-parentheses)

// These two reach the object under the pointer and all its ancestors.
PARLOUR_HANDLER(PointerEnterHandler, OnPointerEnter, PointerEventData);
PARLOUR_HANDLER(PointerExitHandler, OnPointerExit, PointerEventData);

// These reach the nearest object that handles them, from the one under the pointer upwards.
PARLOUR_HANDLER(PointerDownHandler, OnPointerDown, PointerEventData);
PARLOUR_HANDLER(PointerClickHandler, OnPointerClick, PointerEventData);
PARLOUR_HANDLER(DragHandler, OnDrag, PointerEventData);
PARLOUR_HANDLER(DropHandler, OnDrop, PointerEventData);
PARLOUR_HANDLER(ScrollHandler, OnScroll, PointerEventData);

// This reaches the object that took the press: at the release, or when another object begins to be dragged.
PARLOUR_HANDLER(PointerUpHandler, OnPointerUp, PointerEventData);

// These reach the object that has the DragHandler; the first comes with the press.
PARLOUR_HANDLER(PotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
PARLOUR_HANDLER(BeginDragHandler, OnBeginDrag, PointerEventData);
PARLOUR_HANDLER(EndDragHandler, OnEndDrag, PointerEventData);

// These reach the selected object. The update comes every frame; using it keeps the keys from the three after it.
PARLOUR_HANDLER(SelectHandler, OnSelect, EventData);
PARLOUR_HANDLER(DeselectHandler, OnDeselect, EventData);
PARLOUR_HANDLER(UpdateSelectedHandler, OnUpdateSelected, EventData);
PARLOUR_HANDLER(MoveHandler, OnMove, AxisEventData);
PARLOUR_HANDLER(SubmitHandler, OnSubmit, EventData);
PARLOUR_HANDLER(CancelHandler, OnCancel, EventData);

#undef PARLOUR_HANDLER

/// Null unless the component is a live behaviour with that handler.
template <class Handler>
Handler* AsLiveHandler(Component* component) {
  auto* behaviour = Cast<Behaviour>(component);
  return behaviour && behaviour->IsLive() ? Cast<Handler>(behaviour) : nullptr;
}

/// The nearest object that has a live Handler, from `object`, which may be none, upwards.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
  if (!object || object->IsDestroyed()) return nullptr;
  for (Transform* node = &object->GetTransform(); node; node = node->Parent()) {
    for (Component* component : node->Owner().Components()) {
      if (AsLiveHandler<Handler>(component)) return &node->Owner();
    }
  }
  return nullptr;
}

/// Calls the object's handlers of one event, and logs what escapes them:
///   SendEvent(object, &PointerClickHandler::OnPointerClick, event);
/// The object may be none or destroyed.
template <class Handler, class Data>
void SendEvent(SceneObject* object, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
  if (!object || object->IsDestroyed()) return;
  const NestingGuard nesting;
  for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
    if (auto* handler = AsLiveHandler<Handler>(behaviour)) Guarded([&] { (handler->*method)(event); });
  }
}

/// Sends the event to the nearest object that handles it, which is returned.
template <class Handler, class Data>
SceneObject* SendEventUpwards(SceneObject* object, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
  SceneObject* receiver = FindHandler<Handler>(object);
  SendEvent(receiver, method, event);
  return receiver;
}

}  // namespace parlour
