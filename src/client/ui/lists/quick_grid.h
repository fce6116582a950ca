#pragma once

#include "base/ordered_map.h"
#include "client/ui/lists/quick_grid_content.h"
#include "client/ui/lists/quick_grid_panel.h"
#include "client/ui/lists/quick_grid_tween.h"
#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// Shows a list of any length as a grid of equal cells, with only enough cell objects for one screenful and a line.
/// It holds the data, the selection and the settings; its QuickGridContent holds the cells.
class QuickGrid : public ScrollView {
  PARLOUR_CLASS(QuickGrid, ScrollView, "quenfold.UI.QuickGrid");

  enum class MoveType { Horizontal, Vertical };
  enum class SelectType { None, Single, SingleAndCancel, Multi };
  enum class GridTweenType { None, Line, Row, Cell, Custom };
  using QuickGridItemEvenet = Callback<void(QuickGridItemBase&)>;
  template <class... Args>
  using ReturnQuickGridItemEvent = Callback<bool(QuickGridItemBase&, Args...)>;
  using QuickCallback = Action;
  using Items = std::vector<Value>;

  /// Nothing clears the grid; an empty list only empties it. A `moveIndex` below 0 leaves the view where it is.
  void SetData(std::optional<Items> data, int moveIndex = 0);
  void Clear();
  const Items& dataList() const { return m_dataList; }
  /// These run the cells' data and selection hooks again.
  void Refresh();
  void RefreshItem(const Value& data);

  /// Scrolls so that the index's line starts the view, as far as the list's end allows.
  void MoveIndex(int index);
  void MoveByData(const Value& data) { MoveIndex(IndexOf(data)); }
  /// Stops the scroll view and puts the content there.
  void PlaceContent(Vector2 position);

  const Items& selectList() const { return m_selectList; }
  void SelectIndex(bool selected, int index);
  void SelectData(bool selected, const std::optional<Items>& data);
  // These two are for Multi only.
  void SetSelectData(std::optional<Items> data);
  void SelectAll() { SetSelectData(m_dataList); }
  void UnSelect();

  /// For an item that no cell shows, the panel waits until one does; asking again cancels the wait.
  void ShowItemPanel(const Value& data);
  void ShowItemPanelAt(int index);
  void HideItemPanel(bool useEffect = false);

  void SetUserData(const std::string& key, Value value) { otherData.Ensure()[key] = std::move(value); }
  Value GetUserData(const std::string& key) const;
  Ref<Function> GetUserEvent(const std::string& key) const { return Cast<Function>(GetUserData(key).AsObject()); }

  void CalculateRows();
  /// These two measure the grid's own rectangle.
  int ClipWidth() { return clipWidth = Truncate(GetRectTransform().Size().x); }
  int ClipHeight() { return clipHeight = Truncate(GetRectTransform().Size().y); }
  bool IsVertical() const { return movement == MoveType::Vertical; }
  /// Throws when the cells of a line have not been set.
  GridShape Shape();
  /// Throws unless the pool can be built: the lines it holds, too, are set and it stays within bounds.
  void CheckPool();
  /// Only switches the scroll view's axes.
  void SetAxes(MoveType axis);

  // The parts, looked up once. The panel and the mask are found while inactive too.
  QuickGridContent& Content();
  QuickGridItemPanelBase* itemPanel();
  QuickGridMask* itemMask();
  QuickGridTweenBase* tween();
  // Null when the part is missing, or the settings do not ask for it.
  QuickGridItemPanelBase* UsedPanel() { return needItemPanel ? itemPanel() : nullptr; }
  QuickGridItemPanelBase* ShownPanel();
  QuickGridMask* UsedMask() { return needItemPanelMask ? itemMask() : nullptr; }
  QuickGridTweenBase* UsedTween() { return tweenType != GridTweenType::None ? tween() : nullptr; }
  bool IsTweening() { return UsedTween() && UsedTween()->isTweening; }

  void OnDrag(PointerEventData& event) override;

  QuickGridItemEvenet OnItemClick;
  ReturnQuickGridItemEvent<bool> CanSelectItem;
  ReturnQuickGridItemEvent<> CanOpenItemPanel;
  QuickGridItemEvenet OnItemSelectChange;
  QuickGridItemEvenet OnItemDataChange;
  /// The view has reached or left an end of the list.
  QuickCallback OnMoveFirstOrLast;
  Absentable<OrderedMap<std::string, Value>> otherData;

  MoveType movement = MoveType::Horizontal;
  GridTweenType tweenType = GridTweenType::None;
  int cellWidth = 100;
  int cellHeight = 100;
  int clipWidth = 0;
  int clipHeight = 0;
  /// The cells of a line, and the lines of the pool.
  int pageCells = 0;
  int pageRows = 0;
  /// Clicks select and call OnItemClick.
  bool needItemEvent = true;
  SelectType selectType = SelectType::None;
  bool needItemPanel = false;
  /// A refresh of the panel keeps its size and place.
  bool fixHeightPanel = true;
  bool needItemPanelMask = false;

 private:
  void Wake() override;
  int IndexOf(const Value& data) const;
  float EndAlignment(int index, const GridShape& shape) const;
  void NotifySelection();
  void CheckEdges();

  Ref<QuickGridMask> m_itemMask;
  Ref<QuickGridItemPanelBase> m_itemPanel;
  Items m_dataList;
  Ref<QuickGridContent> m_content;
  Ref<QuickGridTweenBase> m_tween;
  /// In the order selected.
  Items m_selectList;
  bool m_isMoveFirst = false;
  bool m_isMoveLast = false;
};

PARLOUR_ENUM(QuickGrid::MoveType, "quenfold.UI.QuickGrid.MoveType", {"Horizontal", Horizontal}, {"Vertical", Vertical});
PARLOUR_ENUM(QuickGrid::SelectType, "quenfold.UI.QuickGrid.SelectType", {"None", None}, {"Single", Single},
             {"SingleAndCancel", SingleAndCancel}, {"Multi", Multi});
PARLOUR_ENUM(QuickGrid::GridTweenType, "quenfold.UI.QuickGrid.GridTweenType", {"None", None}, {"Line", Line},
             {"Row", Row}, {"Cell", Cell}, {"Custom", Custom});

}  // namespace parlour
