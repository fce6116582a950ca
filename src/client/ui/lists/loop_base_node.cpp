/*
 * Turns pointer events on a cell into the click and press callbacks of the list around it. A press
 * starts a timed call, which a release or the disabling of the cell cancels. The handlers first
 * ask Listener(), which yields a list only if it wants item events.
 */
#include "client/ui/lists/loop_base_node.h"

#include "client/ui/lists/loop_scroll_view.h"

namespace parlour {

void LoopBaseNode::Describe(TypeBuilder<LoopBaseNode, UiBehaviour>& type) {
  type.Field("index", &Self::index, kScript)
      .Field("data", &Self::data, kScript)
      .Field("onDataChange", &Self::onDataChange, kSaved | kScript)
      .Property("m_trans", &Self::GetTransform)
      .Property("m_loopScrollView", &Self::loopScrollView)
      .Method("OnDataChange", &Self::OnDataChange)
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Names("event")
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Names("event")
      .Method("OnPointerClick", &Self::OnPointerClick)
      .Names("event");
}

LoopScrollView* LoopBaseNode::loopScrollView() {
  // The parent is searched for on first use and then kept; while none is found, each call searches
  // again.
  if (!m_loopScrollView) m_loopScrollView = GetComponentInParent<LoopScrollView>(true);
  return m_loopScrollView.Get();
}

LoopScrollView* LoopBaseNode::Listener() {
  LoopScrollView* list = loopScrollView();
  return list && list->needItemEvent ? list : nullptr;
}

void LoopBaseNode::OnDataChange() {
  if (onDataChange) onDataChange->Invoke(*this);
}

void LoopBaseNode::OnPointerDown(PointerEventData& event) {
  const LoopScrollView* list = Listener();
  if (!list || !list->OnItemClick || !list->OnItemPress) return;
  m_pressDownTime = GameTime::Now();
  m_eventData = &event;
  // Drops a call still pending from an earlier press, so that only one is ever waiting.
  CancelCalls();
  CallAfter(kPressLastTime, [this] {
    if (const LoopScrollView* list = loopScrollView()) list->OnItemPress(*this, true, *m_eventData);
  });
}

void LoopBaseNode::OnPointerUp(PointerEventData& event) {
  CancelCalls();
  // With a click callback set, a press of 0.5 seconds reports no release here, while one of 1
  // second does. Without a click callback, each release is reported.
  const LoopScrollView* list = Listener();
  if (list && (!list->OnItemClick || GameTime::Now() - m_pressDownTime >= kPressLastTime))
    list->OnItemPress(*this, false, event);
}

void LoopBaseNode::OnPointerClick(PointerEventData& event) {
  if (const LoopScrollView* list = Listener()) list->OnItemClick(*this, event);
}

}  // namespace parlour
