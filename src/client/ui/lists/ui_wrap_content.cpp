/*
 * Shows a long list with a handful of cells, by moving a cell that has scrolled out at one end to
 * the other and announcing it under a new data index. Wake must come first, as it records the
 * cells' places and makes the markers. The first SetAmount on an active object hooks FollowScroll
 * to the scroll view. From then on m_realIndex, the content's size and the sibling order have to
 * change together, one cell at a time. A callback may call SetAmount, so redraws and wraps stop
 * once a newer pass has overtaken them.
 */
#include "client/ui/lists/ui_wrap_content.h"

#include <algorithm>

#include "platform/gui/layout/layout_rebuilder.h"

namespace parlour {
namespace {

/// Later cells lie to the right, or below.
const Vector2 kOnwards{1, -1};

}  // namespace

void UIWrapContent::Describe(TypeBuilder<UIWrapContent, UiBehaviour>& type) {
  type.Field("m_scrollRect", &Self::m_scrollRect, kSaved)
      .Field("Distance", &Self::Distance, kSaved | kScript)
      .Field("OnDragFinsh", &Self::OnDragFinsh, kScript)
      .Names("finishType, index")
      .Field("updateChildrenCallback", &Self::updateChildrenCallback, kScript)
      .Names("index, child, type")
      .Method("SetAmount", &Self::SetAmount)
      .Names("count")
      .Method("AddCount", &Self::AddCount)
      .Names("count");
}

void UIWrapContent::Wake() {
  m_gridLayoutGroup = GetComponent<GridLayoutGroup>();
  if (!m_gridLayoutGroup) throw Error("\"{}\" has no grid layout", Name());
  // A template need not spell out the places that its layout gives.
  if (m_gridLayoutGroup->IsLive()) LayoutRebuilder::RebuildNow(GetRectTransform());
  // Left on, the grid could lay the cells out again and undo the moves that scrolling makes.
  m_gridLayoutGroup->SetEnabled(false);

  for (Transform* child : GetTransform().Children()) {
    m_childrenRectTransList.emplace_back(&child->GetRectTransform());
    oldPointList.push_back(child->GetRectTransform().AnchoredPosition());
  }
  MakeMarkers();
  oldPos = GetRectTransform().AnchoredPosition();
  oldSize = GetRectTransform().SizeDelta();
  // Runs over a copy, since the callback may call SetAmount, which filters and sorts the list.
  for (int i = 0; const auto& child : std::vector(m_childrenRectTransList)) {
    if (child) Announce(i++, *child, Move::None);
  }
}

// The markers hang below the view, so they stay in place while the content scrolls. Each step has
// a value on one axis only, so each axis loses one step. With a content 500 high, a view of 300
// and a step of 100, reach.y is 500 - 150 - 100 = 250.
void UIWrapContent::MakeMarkers() {
  RectTransform& view = Ref(GetTransform().Parent())->GetRectTransform();
  const Vector2 reach = GetRectTransform().Size() - 0.5f * view.Size() - StepAlong(0) - StepAlong(1);
  const auto make = [&](const char* name, Vector2 position) {
    RectTransform& marker = SceneObject::Create(name, &view).MakeRectTransform();
    marker.SetAnchoredPosition(position);
    marker.Owner().SetActive(false);
    return &marker;
  };
  UpPoint = make("UpPoint", {0, reach.y});
  DownPoint = make("DownPoint", {0, -reach.y});
  LeftPoint = make("LeftPoint", {-reach.x, 0});
  RightPoint = make("RightPoint", {reach.x, 0});
}

Vector2 UIWrapContent::StepAlong(int axis) const {
  Vector2 step(0);
  step[axis] = m_gridLayoutGroup->CellSize()[axis] + m_gridLayoutGroup->Spacing()[axis];
  return step;
}

void UIWrapContent::SetAmount(int count) {
  if (count < 0) throw Error("the count must not be below 0");
  m_dataChildCnt = count;
  if (!Owner().ActiveInHierarchy()) return;
  if (!std::exchange(m_hasInit, true)) TakeFirstLayout();
  Redraw();
}

// With more items than cells only the count changes, which keeps the scroll position: for 5 cells
// and 20 items, adding 10 stores 30, and WrapForward reads it later. With 3 items it redraws. The
// sum is made in double, as two large ints could overflow.
void UIWrapContent::AddCount(int count) {
  const int total = Truncate(double(m_dataChildCnt) + count);
  if (ChildCount() >= m_dataChildCnt || total < 0) return SetAmount(total);
  m_dataChildCnt = total;
}

void UIWrapContent::TakeFirstLayout() {
  GetRectTransform().SetAnchoredPosition(oldPos);
  GetRectTransform().SetSizeDelta(oldSize);
  m_realChildObjCnt = ChildCount();
  if (!m_scrollRect) return Log::Error("assign the scroll view of the UIWrapContent on \"{}\"", Name());
  m_scrollRect->onValueChanged->AddListener([self = Ref(this)](Vector2) { self ? self->FollowScroll() : void(); });
}

void UIWrapContent::ReadChildren() {
  // The dead children must go before the sort, which reads the sibling index of each one left.
  std::erase_if(m_childrenRectTransList,
                [this](const auto& child) { return !child || child->Parent() != &GetTransform(); });
  std::ranges::sort(m_childrenRectTransList, {}, [](const auto& child) { return child->SiblingIndex(); });
}

void UIWrapContent::Redraw() {
  const Pass pass(*this, _passes);
  ReadChildren();
  // Copied, because a callback can redraw or destroy cells, hence also the null checks. All cells
  // are announced, even those past the count, which are hidden only afterwards.
  const auto children = m_childrenRectTransList;
  for (int i = 0; i < std::ssize(children); ++i) {
    if (children[i]) Announce(i, *children[i], Move::None);
    if (pass.IsOvertaken()) return;
    if (children[i]) children[i]->SetAnchoredPosition(oldPointList[i]);
  }
  m_startPos = GetRectTransform().AnchoredPosition();
  m_realIndex = ChildCount() - 1;
  for (int i = 0; i < std::ssize(children); ++i) {
    if (children[i]) children[i]->Owner().SetActive(i < m_dataChildCnt);
  }
  Log::Info("===m_dataChildCnt={}", m_dataChildCnt);
  if (m_scrollRect) {
    const int axis = m_scrollRect->vertical;
    Vector2 size = GetRectTransform().SizeDelta();
    // The axis is 1 for y and 0 for x. With a step of 100, 5 cells and 20 items the content starts
    // at 500, and each wrap forward adds 100.
    size[axis] = StepAlong(axis)[axis] * static_cast<float>(std::min(ChildCount(), m_dataChildCnt));
    GetRectTransform().SetSizeDelta(size);
  }
  m_realChildObjCnt = m_dataChildCnt;
}

void UIWrapContent::FollowScroll() {
  ReadChildren();
  if (ChildCount() >= m_realChildObjCnt || ChildCount() == 0) return;
  const Vector2 position = GetTransform().LocalPosition();
  const Vector2 moved = position - std::exchange(m_startPos, position);
  if (m_scrollRect->vertical) {
    if (moved.y > 0) WrapForward(Move::Up, 1);
    if (moved.y < 0) WrapBack(Move::Down, 1);
  } else if (m_scrollRect->horizontal) {
    if (moved.x < 0) WrapForward(Move::Left, 0);
    if (moved.x > 0) WrapBack(Move::Right, 0);
  }
}

void UIWrapContent::WrapForward(Move move, int axis) {
  if (m_realIndex >= m_dataChildCnt - 1)
    return OnDragFinsh(axis ? FinishType::Down : FinishType::Right, m_realIndex + 1);
  RectTransform& child = *m_childrenRectTransList.front();
  if (!(axis ? child.Position().y >= UpPoint->Position().y : child.Position().x < LeftPoint->Position().x)) return;

  // Only the coordinate on the scroll axis changes. With the last cell at y = -450 and a step of
  // 100, the new place is -550.
  Vector2 place = child.AnchoredPosition();
  place[axis] = (m_childrenRectTransList.back()->AnchoredPosition() + kOnwards * StepAlong(axis))[axis];
  child.MoveToLast();
  child.SetAnchoredPosition(place);
  const Pass pass(*this, _passes);
  Guarded([&] { Announce(++m_realIndex, child, move); });
  // A redraw from within the callback has already set the index and the size anew, and growing the
  // content now would spoil them.
  if (pass.IsOvertaken()) return;
  if (move == Move::Left) Log::Info("wrapped on to {}", m_realIndex);
  GetRectTransform().SetSizeDelta(GetRectTransform().SizeDelta() + StepAlong(axis));
}

void UIWrapContent::WrapBack(Move move, int axis) {
  // The first cell shows m_realIndex - ChildCount() + 1. With 5 cells and m_realIndex 4 that is 0,
  // so the start is reached. With 7 it is 3, and the cell moved to the front gets 7 - 5 = 2.
  if (ChildCount() > m_realIndex) return OnDragFinsh(axis ? FinishType::Up : FinishType::Left, m_realIndex + 1);
  RectTransform& child = *m_childrenRectTransList.back();
  if (!(axis ? child.Position().y < DownPoint->Position().y : child.Position().x > RightPoint->Position().x)) return;

  Vector2 place = child.AnchoredPosition();
  place[axis] = (m_childrenRectTransList.front()->AnchoredPosition() - kOnwards * StepAlong(axis))[axis];
  child.MoveToFirst();
  child.SetAnchoredPosition(place);
  child.Owner().SetActive(true);
  const Pass pass(*this, _passes);
  Guarded([&] { Announce(m_realIndex - ChildCount(), child, move); });
  if (pass.IsOvertaken()) return;
  --m_realIndex;
  GetRectTransform().SetSizeDelta(GetRectTransform().SizeDelta() - StepAlong(axis));
}

void UIWrapContent::Announce(int index, RectTransform& child, Move move) {
  child.SetName(std::to_string(index));
  updateChildrenCallback(index, child.Owner(), static_cast<int>(move));
}

}  // namespace parlour
