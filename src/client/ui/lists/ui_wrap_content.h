#pragma once

#include "client/ui/lists/list_support.h"
#include "platform/gui/controls/scroll_view.h"
#include "platform/gui/layout/grid_layout_group.h"

namespace parlour {

/// Makes the children of a scroll content look like a longer list: one that scrolls past a marker beyond the visible
/// area goes to the other end of the row and is filled anew. It takes its cell size from the grid layout beside it,
/// which it switches off, and manages only the children that are there when it wakes.
class UIWrapContent final : public UiBehaviour {
  PARLOUR_CLASS(UIWrapContent, UiBehaviour, "UIWrapContent");

  /// The end of the data that has been reached.
  enum class FinishType { None, Up, Down, Left, Right };
  /// (data index, child, type): 0 for a redraw, and 1 to 4 while the content moves up, down, left or right.
  using UpdateChildrenCallbackDelegate = Callback<void(int, SceneObject&, int)>;

  /// Redraws from the first item on; on an inactive object it only stores the count.
  void SetAmount(int count);
  void AddCount(int count);

  /// Kept for the scripts.
  float Distance = 0;
  Callback<void(FinishType, int)> OnDragFinsh;
  UpdateChildrenCallbackDelegate updateChildrenCallback;

 private:
  enum class Move { None, Up, Down, Left, Right };

  void Wake() override;
  void MakeMarkers();
  void TakeFirstLayout();
  void Redraw();
  void FollowScroll();
  void WrapForward(Move move, int axis);
  void WrapBack(Move move, int axis);
  void Announce(int index, RectTransform& child, Move move);
  void ReadChildren();
  int ChildCount() const { return static_cast<int>(m_childrenRectTransList.size()); }
  /// From one cell to the next.
  Vector2 StepAlong(int axis) const;

  Vector2 oldSize{0};
  Vector2 oldPos{0};
  Ref<RectTransform> UpPoint, DownPoint, LeftPoint, RightPoint;
  std::vector<Vector2> oldPointList;
  bool m_hasInit = false;
  /// The count at the last redraw.
  int m_realChildObjCnt = 0;
  int m_dataChildCnt = 0;
  Ref<GridLayoutGroup> m_gridLayoutGroup;
  /// In sibling order.
  std::vector<Ref<RectTransform>> m_childrenRectTransList;
  Vector2 m_startPos{0};
  /// The index that the last child shows.
  int m_realIndex = -1;
  Ref<ScrollView> m_scrollRect;
  uint64_t _passes = 0;
};

PARLOUR_ENUM(UIWrapContent::FinishType, "UIWrapContent.FinishType", {"None", None}, {"Up", Up}, {"Down", Down},
             {"Left", Left}, {"Right", Right});

}  // namespace parlour
