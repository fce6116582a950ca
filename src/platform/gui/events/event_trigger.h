/*
 * Receives UI events through the handler interfaces and passes each on, under its Kind, to the
 * calls that were registered for it. The overrides all lead to the private Raise, which goes
 * through the saved list of triggers. On is the way in for scripts: it hands out the event to
 * listen to, and adds a trigger where the list has none for that kind.
 */
#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/meta/event.h"
#include "platform/scene/script_component.h"

namespace parlour {

// One signature serves every kind, so a listener gets an EventData& even where the override was
// given a PointerEventData or an AxisEventData.
PARLOUR_EVENT(TriggerEvent, "Engine.EventSystems.EventTrigger.TriggerEvent", EventData&);

/// Raises an event of its own for each UI event, for templates to wire and scripts to listen to. It takes them all,
/// so none that would pass upwards gets beyond its object.
class EventTrigger : public ScriptComponent,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
  PARLOUR_CLASS(EventTrigger, ScriptComponent, "Engine.EventSystems.EventTrigger");

  // A kind added here also needs an override that raises it and an entry in the PARLOUR_ENUM list
  // below.
  enum class Kind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
  };

  /// The event of that kind, which is made when there is none yet.
  TriggerEvent& On(Kind kind);

  void OnPointerEnter(PointerEventData& event) override { Raise(Kind::PointerEnter, event); }
  void OnPointerExit(PointerEventData& event) override { Raise(Kind::PointerExit, event); }
  void OnPointerDown(PointerEventData& event) override { Raise(Kind::PointerDown, event); }
  void OnPointerUp(PointerEventData& event) override { Raise(Kind::PointerUp, event); }
  // Where a press finds this object as the handler for both clicks and drags, PointerTracker::Drag
  // leaves canClick on, so a click can still come at the release, after the drag has moved.
  void OnPointerClick(PointerEventData& event) override { Raise(Kind::PointerClick, event); }
  // PointerTracker sends this on the press itself, before it is known whether the pointer will
  // move.
  void OnInitializePotentialDrag(PointerEventData& event) override { Raise(Kind::PotentialDrag, event); }
  void OnBeginDrag(PointerEventData& event) override { Raise(Kind::BeginDrag, event); }
  void OnDrag(PointerEventData& event) override { Raise(Kind::Drag, event); }
  void OnEndDrag(PointerEventData& event) override { Raise(Kind::EndDrag, event); }
  // Reaches the object under the pointer, and comes before the EndDrag of the object that was
  // dragged.
  void OnDrop(PointerEventData& event) override { Raise(Kind::Drop, event); }
  void OnScroll(PointerEventData& event) override { Raise(Kind::Scroll, event); }
  void OnSelect(EventData& event) override { Raise(Kind::Select, event); }
  void OnDeselect(EventData& event) override { Raise(Kind::Deselect, event); }
  void OnUpdateSelected(EventData& event) override { Raise(Kind::UpdateSelected, event); }
  void OnMove(AxisEventData& event) override { Raise(Kind::Move, event); }
  void OnSubmit(EventData& event) override { Raise(Kind::Submit, event); }
  void OnCancel(EventData& event) override { Raise(Kind::Cancel, event); }

  /// One kind of UI event and what is called for it.
  class Trigger : public Object {
    PARLOUR_CLASS(Trigger, Object, "Engine.EventSystems.EventTrigger.Trigger");

    Kind kind = Kind::PointerClick;
    // Made along with the trigger, which lets On return the calls of a new one without a check.
    // Entries that come from elsewhere may hold null, so On and Raise test for it.
    Ref<TriggerEvent> calls = New<TriggerEvent>();
  };

  // May hold null entries and several of the same kind. Raise calls each match in list order,
  // while On returns the first that has calls.
  std::vector<Ref<Trigger>> triggers;

 private:
  void Raise(Kind kind, EventData& event);
};

PARLOUR_ENUM(EventTrigger::Kind, "Engine.EventSystems.EventTrigger.Kind", {"PointerEnter", PointerEnter},
             {"PointerExit", PointerExit}, {"PointerDown", PointerDown}, {"PointerUp", PointerUp},
             {"PointerClick", PointerClick}, {"PotentialDrag", PotentialDrag}, {"BeginDrag", BeginDrag}, {"Drag", Drag},
             {"EndDrag", EndDrag}, {"Drop", Drop}, {"Scroll", Scroll}, {"Select", Select}, {"Deselect", Deselect},
             {"UpdateSelected", UpdateSelected}, {"Move", Move}, {"Submit", Submit}, {"Cancel", Cancel});

}  // namespace parlour
