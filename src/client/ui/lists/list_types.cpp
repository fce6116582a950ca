/*
 * Gathers the list controls, their cells and their events into one type list, so that a caller
 * gets them all from a single call.
 */
#include "client/ui/lists/list_types.h"

#include "client/ui/lists/loop_scroll_view.h"
#include "client/ui/lists/nested_scroll_views.h"
#include "client/ui/lists/quick_grid.h"
#include "client/ui/lists/scroll_move.h"
#include "client/ui/lists/scroll_view_page.h"
#include "client/ui/lists/simple_scroll_view.h"
#include "client/ui/lists/ui_wrap_content.h"

namespace parlour {

TypeList ListTypes() {
  // The nested names need the full definition of LoopScrollView; its OnDataChangeEvent is an alias
  // of LoopDataChangeEvent.
  return kTypeList<QuickGrid, QuickGridContent, QuickGridItemBase, QuickGridItemPanelBase, QuickGridMask,
                   QuickGridTweenBase, LoopScrollView, LoopBaseNode, LoopBaseNodeEvent,
                   LoopScrollView::OnDataChangeEvent, LoopScrollView::OnContentPosChangeEvent, UIWrapContent,
                   SimpleScrollView, SimpleItemBase, ScrollMove, ScrollViewPage, ScrollRectPf, ScrollRectPf1>;
}

}  // namespace parlour
