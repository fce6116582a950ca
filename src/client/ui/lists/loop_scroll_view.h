#pragma once

#include "client/ui/lists/list_support.h"
#include "client/ui/lists/loop_base_node.h"
#include "client/ui/lists/loop_geometry.h"
#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// A recycling list inside a scroll view. As the view moves, whole lines of clones go from one end of the pool to the
/// other, one line a frame, and only those are bound anew. A list that fits can be pinned, and centred.
class LoopScrollView final : public ScriptComponent {
  PARLOUR_CLASS(LoopScrollView, ScriptComponent, "LoopScrollView");

  enum class Direction { Horizontal, Vertical };
  template <class... Args>
  using OnBaseNodeEvent = Callback<void(LoopBaseNode&, Args..., PointerEventData&)>;
  using OnDataChangeEvent = LoopDataChangeEvent;
  PARLOUR_EVENT(OnContentPosChangeEvent, "LoopScrollView.OnContentPosChangeEvent", Vector3);

  void SetData(std::vector<Value> data, int defaultIndex = 0);
  /// Puts the index's line at the start of the view; the cells show their items when it returns.
  void MoveToIndex(int index);
  LoopBaseNode* GetBaseNodeByIndex(int index) const;

  /// A cell's extent, the content's position and the sign of scrolling on, all along the axis.
  float cellScale() const { return m_cellRect[Axis()]; }
  float directionPos() const { return m_contentRect->AnchoredPosition()[Axis()]; }
  int scale() const { return IsVertical() ? -1 : 1; }
  /// The cells of a page, and of a line.
  int pageCount() const { return AreaOf(m_page); }
  int pageScale() const { return Truncate(m_page[Axis()]); }
  /// The page with its buffer. It is worked out once.
  Vector2 instantiateSize();
  int instantiateCount() { return AreaOf(instantiateSize()); }
  bool canDrag() const { return allowDrag || m_realPerPageCount < m_dataCount; }
  /// How far the ring can go.
  float maxPrevPos() const;

  /// Kept for the scripts.
  bool item2Item = false;
  OnBaseNodeEvent<> OnItemClick;
  /// With true when a press has lasted, and with false at its release.
  OnBaseNodeEvent<bool> OnItemPress;
  Ref<OnDataChangeEvent> OnDataChange = New<OnDataChangeEvent>();
  Ref<OnContentPosChangeEvent> onValueChanged = New<OnContentPosChangeEvent>();
  bool needItemEvent = false;
  bool needCenter = false;
  Vector2 m_cellRect{0};
  /// The first line that the pool holds.
  int m_currentIndex = 0;
  /// Even when everything fits.
  bool allowDrag = false;

 private:
  using Step = RingStep;
  /// A jump of more lines than this binds the ring in its new place instead of walking there.
  static constexpr int kDefaultCount = 100;

  static int AreaOf(Vector2 size) { return Truncate(double(Truncate(size.x)) * Truncate(size.y)); }
  bool IsVertical() const { return m_direction == Direction::Vertical; }
  int Axis() const { return IsVertical(); }
  int LineCount() const { return Truncate(std::ceil(double(m_dataCount) / std::max(pageScale(), 1))); }

  void Wake() override { Prepare(); }
  void Update() override;
  void Prepare();
  void SizeContent();
  void SizePool();
  void CheckFit();
  Vector2 PlaceOf(int index);
  void Bind(RectTransform& cell, int index);
  void GoTo(const Ref<RectTransform>& cell, int64_t index);
  void Pin();
  Step NextStep() const;
  void Take(Step step, const Pass& pass);
  void JumpNearView(const Pass& pass);

  Ref<RectTransform> m_cell;
  /// Vertical: (visible lines, cells of a line). Horizontal: the other way round.
  Vector2 m_page{0};
  Direction m_direction = Direction::Horizontal;
  /// The lines held beyond the page.
  int m_bufferNo = 0;

  std::vector<Ref<RectTransform>> m_instantiateItems;
  std::optional<std::vector<Value>> m_datas;
  int m_dataCount = 0;
  /// The scroll position that goes with `m_currentIndex`.
  float m_prevPos = 0;
  int m_realPerPageCount = 0;
  std::vector<Vector2> m_staticPosList;
  Ref<ScrollView> m_scrollRect;
  Ref<RectTransform> m_scrollRectTrans;
  Ref<RectTransform> m_contentRect;
  Vector2 m_instantiateSize{0};
  /// The content's local position at the start.
  Vector3 m_initialContentSize{0};
  float m_lastDirectionPos = 0;
  Step _lastStep = Step::None;
  uint64_t _passes = 0;
};

PARLOUR_ENUM(LoopScrollView::Direction, "LoopScrollView.Direction", {"Horizontal", Horizontal}, {"Vertical", Vertical});

}  // namespace parlour
