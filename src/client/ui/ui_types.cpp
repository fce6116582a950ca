/*
 * Puts the utility classes and components of the client UI into one type list and returns it. The
 * types are template arguments, so a new entry also needs the header that declares it included
 * above.
 */
#include "client/ui/ui_types.h"

#include "client/ui/component_util.h"
#include "client/ui/event_trigger_listener.h"
#include "client/ui/game_event_listeners.h"
#include "client/ui/game_root.h"
#include "client/ui/transform_util.h"
#include "client/ui/tween_bridge.h"
#include "client/ui/ui_ctrl.h"
#include "client/ui/view_util.h"

namespace parlour {

TypeList UiTypes() {
  return kTypeList<ComponentUtil, TransformUtil, TweenBridge, GameRoot, GameViewHandler, ViewUtil, GameModule,
                   SortOrderType, CanvasData, RendererSorting, ComponentCache, GameUIEventDispatcher,
                   GameEventCollector, GameEventTriggerClickListener, GameEventTriggerDragListener,
                   GameEventTriggerDragScrollListener, UiCtrl, EventTriggerListener>;
}

}  // namespace parlour
