/*
 * Hands UI events to script functions held in twelve static slots, so one function per kind serves
 * the views together. A single table pairs each script-visible name with its slot, and both
 * registration and clearing walk that table. A slot left out of it would be neither exposed to
 * scripts nor emptied by RemoveAllEvents().
 */
#include "client/ui/game_ui_event_dispatcher.h"

namespace parlour {
namespace {

using Dispatcher = GameUIEventDispatcher;

constexpr std::pair<const char*, Dispatcher::Slot*> kSlots[] = {
    {"onCustomerFn", &Dispatcher::onCustomerFn},
    {"onPressFn", &Dispatcher::onPressFn},
    {"onClickFn", &Dispatcher::onClickFn},
    {"onDragFn", &Dispatcher::onDragFn},
    {"onEndDragFn", &Dispatcher::onEndDragFn},
    {"onBeginDragFn", &Dispatcher::onBeginDragFn},
    {"onDropFn", &Dispatcher::onDropFn},
    {"onSelectFn", &Dispatcher::onSelectFn},
    {"onCancelFn", &Dispatcher::onCancelFn},
    {"onPressUpFn", &Dispatcher::onPressUpFn},
    {"onValueChangedFn", &Dispatcher::onValueChangedFn},
    {"onEndEditFn", &Dispatcher::onEndEditFn},
};

}  // namespace

// Most handlers are the Handle template bound to one slot at compile time, so they share its test
// for a function and a sender. onClickHandle is registered twice, once with an argument and once
// without.
void GameUIEventDispatcher::Describe(TypeBuilder<GameUIEventDispatcher>& type) {
  for (const auto& [name, slot] : kSlots) type.StaticField(name, slot);
  type.Static("onPressHandle", &Handle<onPressFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onPressUpHandle", &Handle<onPressUpFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onClickHandle", &Handle<onClickFn>)
      .Names("packageName, moduleName, sender")
      .Static("onClickHandle", &Handle<onClickFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onBeginDragHandle", &Handle<onBeginDragFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onDragHandle", &Handle<onDragFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onEndDragHandle", &Handle<onEndDragFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onDropHandle", &Handle<onDropFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onSelectHandle", &Handle<onSelectFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onCancelHandle", &Handle<onCancelFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onEndEditHandle", &Handle<onEndEditFn, Value>)
      .Names("packageName, moduleName, sender, argument")
      .Static("onCustomerHandle", &onCustomerHandle)
      .Names("packageName, moduleName, sender, argument")
      .Static("RemoveAllEvents", &RemoveAllEvents);
}

void GameUIEventDispatcher::onCustomerHandle(const OptionalText& package, const OptionalText& module,
                                             SceneObject* sender, const Value& argument) {
  // Only an argument that fits a Vector3 makes the sender necessary. With a null sender, such an
  // argument is dropped, while one that does not fit still reaches the function.
  const bool needsSender = FitOf(argument, ConvertOf<Vector3>::kType) != kNoFit;
  if (onCustomerFn && (sender || !needsSender)) onCustomerFn->Call(package, module, sender, argument);
}

// Empties the slots but leaves the registration alone. Later events are dropped by the handlers'
// own tests until a script assigns a function again.
void GameUIEventDispatcher::RemoveAllEvents() {
  for (const auto& [name, slot] : kSlots) *slot = nullptr;
}

}  // namespace parlour
