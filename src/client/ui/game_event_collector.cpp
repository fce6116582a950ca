/*
 * Forwards UI events to the dispatcher's slots under the package and module that the component
 * names. A handler only picks the slot and the form of the event; Send adds the two names and the
 * object that is selected at that moment. The collector has two more handlers, for controls with a
 * value. projectName takes no part in the dispatch.
 */
#include "client/ui/game_event_collector.h"

#include "platform/gui/events/event_system.h"

namespace parlour {

using Dispatcher = GameUIEventDispatcher;

void GameEventSource::Describe(TypeBuilder<GameEventSource, ScriptComponent>& type) {
  type.Field("projectName", &Self::projectName, kSaved | kScript)
      .Field("packageName", &Self::packageName, kSaved | kScript)
      .Field("moduleName", &Self::moduleName, kSaved | kScript)
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Names("event")
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Names("event")
      .Method("OnBeginDrag", &Self::OnBeginDrag)
      .Names("event")
      .Method("OnDrag", &Self::OnDrag)
      .Names("event")
      .Method("OnEndDrag", &Self::OnEndDrag)
      .Names("event")
      .Method("OnDrop", &Self::OnDrop)
      .Names("event")
      .Method("OnPointerClick", &Self::OnPointerClick)
      .Names("event")
      .Method("OnSelect", &Self::OnSelect)
      .Names("event")
      .Method("OnCancel", &Self::OnCancel)
      .Names("event")
      .Method("OnButtonClick", [](Self& self, PointerEventData*) { self.OnButtonClick(); })
      .Names("event");
}

// The body is in this source file, so only code here can instantiate it. A subclass defined
// elsewhere has to go through the public handlers.
template <Dispatcher::Slot& slot, class... Arguments>
void GameEventSource::Send(const Arguments&... arguments) {
  Dispatcher::Handle<slot>(packageName, moduleName, EventSystem::Selected(), arguments...);
}

void GameEventSource::OnPointerDown(EventData* event) { Send<Dispatcher::onPressFn>(event); }
void GameEventSource::OnPointerUp(EventData* event) { Send<Dispatcher::onPressUpFn>(event); }
// The slots for the beginning, course and end of a drag get the event as PointerEventData; the
// other handlers pass it on as plain EventData.
void GameEventSource::OnBeginDrag(EventData* event) { Send<Dispatcher::onBeginDragFn>(Cast<PointerEventData>(event)); }
void GameEventSource::OnDrag(EventData* event) { Send<Dispatcher::onDragFn>(Cast<PointerEventData>(event)); }
void GameEventSource::OnEndDrag(EventData* event) { Send<Dispatcher::onEndDragFn>(Cast<PointerEventData>(event)); }
void GameEventSource::OnDrop(EventData* event) { Send<Dispatcher::onDropFn>(event); }
void GameEventSource::OnPointerClick(EventData* event) { Send<Dispatcher::onClickFn>(event); }
void GameEventSource::OnSelect(EventData* event) { Send<Dispatcher::onSelectFn>(event); }
void GameEventSource::OnCancel(EventData* event) { Send<Dispatcher::onCancelFn>(event); }
// Shares its slot with OnPointerClick but sends no event, so the slot is called with one argument
// fewer. The version registered above accepts an event and drops it.
void GameEventSource::OnButtonClick() { Send<Dispatcher::onClickFn>(); }

void GameEventCollector::Describe(TypeBuilder<GameEventCollector, GameEventSource>& type) {
  type.Method("OnValueChanged", &Self::OnValueChanged, kWiredOnly).Method("OnEndEdit", &Self::OnEndEdit, kWiredOnly);
}

// Sends a default Value, not the new content of the control.
void GameEventCollector::OnValueChanged() { Send<Dispatcher::onValueChangedFn>(Value()); }
void GameEventCollector::OnEndEdit() { Send<Dispatcher::onEndEditFn>(Value()); }

}  // namespace parlour
