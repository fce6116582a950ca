#pragma once

#include "client/ui/lists/grid_geometry.h"
#include "client/ui/lists/list_support.h"
#include "client/ui/lists/quick_grid_item.h"

namespace parlour {

/// The scrolled content of a QuickGrid. Its pool of cells is a ring of lines, which it binds to the data in view.
/// Positions are local ones, from its centre.
class QuickGridContent final : public UiBehaviour {
  PARLOUR_CLASS(QuickGridContent, UiBehaviour, "quenfold.UI.QuickGridContent");

  const GridMeasure& Measure() const { return _measure; }
  void CalculateSize(int count);
  /// For the item panel: resizes, keeps what is visible in place, and scrolls an open panel into view.
  void ReCalculateSize();
  /// Of a column and of a row.
  float GetPosX(int x);
  float GetPosY(int y);
  /// The scroll position at which the line starts the view.
  Vector2 GetRowIndexPos(int line);

  /// Builds the pool and binds it to the grid's data from the first item on. False when a callback has overtaken that
  /// with other data, or has destroyed the grid.
  bool SetData();
  void Clear();
  /// Puts the mask over the other cells and under the open panel and its cell.
  void ArrangeMask();

  /// The cell that the others are copied from, and the pool's first; null when there is none.
  QuickGridItemBase* itemTemplate();
  /// The first cell, shown or hidden, that was last bound to the item.
  QuickGridItemBase* GetShowItem(const Value& data) const;
  /// Whether the item that the cell was last bound to still has that index.
  bool IsCurrent(const QuickGridItemBase& cell);
  QuickGridItemBase* CurrentCellOf(const Value& data);
  /// Visits as many of the pool's first cells as there are items.
  void ForEachUsedCell(const std::function<void(QuickGridItemBase&)>& visit);
  static void RunHooks(QuickGridItemBase& cell);

  std::vector<Ref<QuickGridItemBase>> items;
  /// The first line bound; -1 from new data until the view has been looked at.
  int rowIndex = 0;
  int dataCount = 0;

 private:
  void LateUpdate() override;
  QuickGrid& Config();
  GridGap Gap(bool alongY);
  int RingSize();
  int IndexOf(int slot);
  std::optional<int> GetRowIndex();

  void BuildPool();
  bool SetPageData(bool withTweens);
  void BindCell(int slot, QuickGridItemBase& cell, const Pass& pass, bool withTweens);
  void PlaceAlongAxis(QuickGridItemBase& cell);
  void SetPanel();
  void BindWaitingPanel();
  static Routine CheckScrollingSoon(Ref<QuickGridContent> content);
  void CheckScrolling();

  /// The next late update binds the pool wherever the view is.
  bool m_refreshPage = false;
  Ref<QuickGrid> m_config;
  Ref<QuickGridItemBase> m_itemTemplate;
  GridMeasure _measure;
  /// The scroll position at the last look-up of the first line.
  std::optional<int> oldPos;
  int itemTotalHeightOrWidth = 0;
  uint64_t _passes = 0;
};

}  // namespace parlour
