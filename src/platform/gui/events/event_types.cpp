/*
 * Lists the types behind UI events in one TypeList; nested types such as EventTrigger::Kind have
 * entries of their own.
 */
#include "platform/gui/events/event_types.h"

#include "platform/gui/events/event_system.h"
#include "platform/gui/events/event_trigger.h"

namespace parlour {

TypeList EventTypes() {
  return kTypeList<AbstractEventData, EventData, AxisEventData, MoveDirection, PointerEventData, EventSystem,
                   GraphicRaycaster, EventTrigger, EventTrigger::Kind, EventTrigger::Trigger, TriggerEvent>;
}

}  // namespace parlour
