/*
 * Keeps a list of triggers, each pairing a kind of UI event with the calls to make for it. On
 * finds or adds an entry, and Raise calls the matching ones.
 */
#include "platform/gui/events/event_trigger.h"

namespace parlour {

void EventTrigger::Trigger::Describe(TypeBuilder<Trigger, Object>& type) {
  type.Constructor<>()
      .Field("kind", &Trigger::kind, kSaved | kScript)
      .Field("calls", &Trigger::calls, kSaved | kScript);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger, ScriptComponent>& type) {
  type.Field("triggers", &EventTrigger::triggers, kSaved | kScript).Method("On", &EventTrigger::On).Names("kind");
}

TriggerEvent& EventTrigger::On(Kind kind) {
  for (const Ref<Trigger>& trigger : triggers) {
    if (trigger && trigger->kind == kind && trigger->calls) return *trigger->calls;
  }
  Trigger& added = *triggers.emplace_back(New<Trigger>());
  added.kind = kind;
  return *added.calls;
}

// Goes by index and reads the size afresh each round, because a call may add triggers through On,
// which can move the vector's storage, or may destroy this component.
void EventTrigger::Raise(Kind kind, EventData& event) {
  for (size_t i = 0; i < triggers.size() && !IsDestroyed(); ++i) {
    const Trigger* trigger = triggers[i].Get();
    if (trigger && trigger->kind == kind && trigger->calls) trigger->calls->Invoke(event);
  }
}

}  // namespace parlour
