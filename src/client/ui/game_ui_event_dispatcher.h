#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

/// Carries the UI events of all views to the scripts: one function for each kind, which is called with the view's
/// package, its module, the sender and the event's argument. An event without a function or a sender is dropped.
class GameUIEventDispatcher {
  PARLOUR_STATIC_CLASS(GameUIEventDispatcher, "UIExtend.GameUIEventDispatcher");

  using Slot = Ref<Function>;

  static inline Slot onCustomerFn;
  static inline Slot onPressFn;
  static inline Slot onClickFn;
  static inline Slot onDragFn;
  static inline Slot onEndDragFn;
  static inline Slot onBeginDragFn;
  static inline Slot onDropFn;
  static inline Slot onSelectFn;
  static inline Slot onCancelFn;
  static inline Slot onPressUpFn;
  static inline Slot onValueChangedFn;
  static inline Slot onEndEditFn;

  /// The handler of a slot, for events with that many arguments.
  template <Slot& slot, class... Arguments>
  static void Handle(const OptionalText& package, const OptionalText& module, SceneObject* sender,
                     const Arguments&... arguments) {
    if (slot && sender) slot->Call(package, module, sender, arguments...);
  }
  /// Needs a sender only when the argument is a 3-vector.
  static void onCustomerHandle(const OptionalText& package, const OptionalText& module, SceneObject* sender,
                               const Value& argument);

  static void RemoveAllEvents();
};

}  // namespace parlour
