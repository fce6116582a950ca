/*
 * Forwards seven kinds of pointer event to a single callback, passing a fixed name for the kind
 * along with the event itself. Scripts set the callback through init or by writing the field, and
 * both reach the same member.
 */
#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Tells one callback of its object's pointer events, by their names.
class UiCtrl final : public ScriptComponent,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
  PARLOUR_CLASS(UiCtrl, ScriptComponent, "UiCtrl") {
    type.Field("cb", &Self::cb, kScript)
        .Names("eventName, event")
        .Method("init", &Self::init)
        .Names("callback(eventName, event)");
  }

  using Listener = Callback<void(std::string_view, PointerEventData&)>;

  // Replaces the earlier callback; there is one listener at a time.
  void init(Listener callback) { cb = std::move(callback); }

  // The names here and below are what listeners compare with, so changing a string breaks them
  // without an error at build time.
  void OnBeginDrag(PointerEventData& event) override { cb("drag_begin", event); }
  void OnDrag(PointerEventData& event) override { cb("drag_ing", event); }
  void OnEndDrag(PointerEventData& event) override { cb("drag_end", event); }
  void OnPointerDown(PointerEventData& event) override { cb("mouse_down", event); }
  void OnPointerUp(PointerEventData& event) override { cb("mouse_up", event); }
  void OnPointerEnter(PointerEventData& event) override { cb("mouse_enter", event); }
  void OnPointerExit(PointerEventData& event) override { cb("mouse_exit", event); }

  Listener cb;
};

}  // namespace parlour
