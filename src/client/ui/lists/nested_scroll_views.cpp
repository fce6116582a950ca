/*
 * Sends drags on an inner scroll view first to that view and then to the outer one registered in
 * the shared ScrollRectMgr.
 */
#include "client/ui/lists/nested_scroll_views.h"

namespace parlour {
namespace {

void PassOn(void (ScrollView::*handler)(PointerEventData&), PointerEventData& event) {
  // Without a registered outer view the event stays with the inner one.
  if (ScrollView* outer = ScrollRectMgr::GetInstance().scrollrect.Get()) (outer->*handler)(event);
}

}  // namespace

ScrollRectMgr& ScrollRectMgr::GetInstance() {
  static ScrollRectMgr instance;
  return instance;
}

void ScrollRectPf::OnBeginDrag(PointerEventData& event) {
  ScrollView::OnBeginDrag(event);
  PassOn(&ScrollView::OnBeginDrag, event);
}

void ScrollRectPf::OnDrag(PointerEventData& event) {
  ScrollView::OnDrag(event);
  PassOn(&ScrollView::OnDrag, event);
}

void ScrollRectPf::OnEndDrag(PointerEventData& event) {
  ScrollView::OnEndDrag(event);
  PassOn(&ScrollView::OnEndDrag, event);
}

}  // namespace parlour
