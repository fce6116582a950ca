/*
 * Holds the pool of cell objects and gives them new data as the list scrolls. CalculateSize has to
 * run first, since positions rest on its measurements; SetData then builds the pool and binds it.
 * From then on LateUpdate turns the content's position into a first visible line and rebinds the
 * cells when that line changes. A binding run takes a Pass, so that a hook which starts another
 * run or clears the cells ends the run it was called from. An open item panel adds a gap between
 * the lines, which sizes and positions take into account.
 */
#include "client/ui/lists/quick_grid_content.h"

#include <algorithm>

#include "client/ui/lists/quick_grid.h"
#include "platform/scene/world.h"

namespace parlour {

void QuickGridContent::Describe(TypeBuilder<QuickGridContent, UiBehaviour>& type) {
  type.Field("items", &Self::items, kSaved)
      .Field("m_refreshPage", &Self::m_refreshPage, kSaved)
      .Field("rowIndex", &Self::rowIndex, kScript | kReadOnly)
      .Field("dataCount", &Self::dataCount, kScript | kReadOnly);
}

QuickGrid& QuickGridContent::Config() {
  // The search includes inactive parents, so the grid is found while it is hidden too.
  if (!m_config) m_config = GetComponentInParent<QuickGrid>(true);
  if (!m_config) throw Error("\"{}\" lies in no QuickGrid", Name());
  return *m_config;
}

// ---- Sizes and places ----

void QuickGridContent::CalculateSize(int count) {
  const QuickGridItemPanelBase* panel = Config().ShownPanel();
  _measure = MeasureGrid(Config().Shape(), count, panel ? panel->height() : 0);
  GetRectTransform().SetSizeDelta({_measure.width, _measure.height});
}

void QuickGridContent::ReCalculateSize() {
  QuickGrid& grid = Config();
  // A grid whose lines are not set yet has never been measured, and closing its panel has nothing to resize.
  if (!IsPositive(grid.pageCells)) return;
  Vector2 position = GetTransform().LocalPosition();
  const int oldHeight = _measure.height;
  CalculateSize(dataCount);
  // Half the growth is taken off y, so that a rectangle growing about its middle keeps its top
  // edge: from 1000 to 1200 high, y drops by 100. The 64-bit difference cannot overflow.
  if (grid.IsVertical()) position.y -= static_cast<float>(HalfOf(int64_t{_measure.height} - oldHeight));

  const QuickGridItemPanelBase* panel = grid.IsVertical() ? grid.ShownPanel() : nullptr;
  if (panel && panel->line == _measure.totalRows - 1) {
    position.y = static_cast<float>(_measure.constOffsetH);
  } else if (panel) {
    // One cell's height stays free below the panel.
    const float viewBottom = -0.5f * static_cast<float>(grid.ClipHeight());
    const float panelBottom =
        GetPosY(panel->line) - static_cast<float>(HalfOf(grid.cellHeight)) - static_cast<float>(panel->height());
    // Taking the larger value means this only scrolls further down. With a view of 400, cells of
    // 100, the line at 0 and a panel of 200, the bottoms are -200 and -250, so y becomes at least
    // -200 + 250 + 100 = 150.
    position.y = std::max(position.y, viewBottom - panelBottom + static_cast<float>(grid.cellHeight));
  }
  grid.PlaceContent(position);
}

GridGap QuickGridContent::Gap(bool alongY) {
  // The gap lies only along the scrolling axis; across it the cells keep their even spacing.
  const QuickGridItemPanelBase* panel = Config().IsVertical() == alongY ? Config().ShownPanel() : nullptr;
  return panel ? GridGap{panel->line, panel->offset} : GridGap();
}

float QuickGridContent::GetPosX(int x) {
  return static_cast<float>(_measure.constOffsetX + StartOfLine(x, Config().cellWidth, Gap(false)));
}

float QuickGridContent::GetPosY(int y) {
  // Subtracted because y grows upwards while lines run downwards.
  return static_cast<float>(_measure.constOffsetY - StartOfLine(y, Config().cellHeight, Gap(true)));
}

Vector2 QuickGridContent::GetRowIndexPos(int line) {
  const GridShape shape = Config().Shape();
  const int start = StartOfLine(line, shape.CellAlong(), Gap(shape.vertical));
  // Content that fits into the view rests at the origin, whatever line is asked for.
  if (shape.ClipAlong() >= (shape.vertical ? _measure.height : _measure.width)) return {0, 0};
  // GetRowIndex reverses this: with a constOffsetH of 300, a line starting at 200 gives y = -100,
  // and 300 - 100 leads back to 200.
  return shape.vertical ? Vector2(0, start - _measure.constOffsetH) : Vector2(_measure.constOffsetW - start, 0);
}

/// Nothing when the view has not moved.
std::optional<int> QuickGridContent::GetRowIndex() {
  const bool vertical = Config().IsVertical();
  const int position = Truncate(GetRectTransform().AnchoredPosition()[vertical]);
  // Moves within the same whole unit count as standing still. A rowIndex of -1, as SetData leaves
  // it, forces a fresh answer even then.
  if (std::exchange(oldPos, position) == position && rowIndex != -1) return std::nullopt;
  const double scrolled =
      vertical ? double(_measure.constOffsetH) + position : double(_measure.constOffsetW) - position;
  return FirstVisibleLine(Truncate(scrolled), vertical ? Config().cellHeight : Config().cellWidth, Gap(vertical));
}

// ---- The pool ----

QuickGridItemBase* QuickGridContent::itemTemplate() {
  if (m_itemTemplate) return m_itemTemplate.Get();
  if (items.empty() || !items[0]) {
    const auto survivor = std::ranges::find_if(items, [](const auto& cell) { return cell != nullptr; });
    // A surviving cell is moved to slot 0 and its old slot left null, so that no cell is in the
    // pool twice; BuildPool fills the hole.
    const Ref<QuickGridItemBase> found =
        survivor != items.end() ? std::exchange(*survivor, nullptr) : FindPartOf<QuickGridItemBase>(*this);
    if (!found) return nullptr;
    items.resize(std::max<size_t>(items.size(), 1));
    items[0] = found;
  }
  m_itemTemplate = items[0];
  m_itemTemplate->config = &Config();
  // Init runs here once, as later calls return early with the template; BuildPool runs it for the
  // copies.
  m_itemTemplate->Init();
  return m_itemTemplate.Get();
}

/// The pool never shrinks; cells beyond the ring, left from other settings, stay hidden.
int QuickGridContent::RingSize() {
  return static_cast<int>(std::min<int64_t>(std::ssize(items), int64_t{Config().pageRows} * Config().pageCells));
}

int QuickGridContent::IndexOf(int slot) {
  return slot < RingSize() ? IndexOfSlot(slot, std::max(rowIndex, 0), Config().pageCells, Config().pageRows)
                           : dataCount;
}

void QuickGridContent::BuildPool() {
  QuickGrid& grid = Config();
  const int cellsPerLine = grid.pageCells;
  // The grid's shape has been checked, which bounds the pool.
  const int size = grid.pageRows * cellsPerLine;
  items.resize(std::max(items.size(), static_cast<size_t>(size)));
  for (int slot = 0; slot < size; ++slot) {
    if (!items[slot]) {
      items[slot] = &SceneObject::Instantiate(*m_itemTemplate, &GetTransform());
      items[slot]->Init();
    }
    items[slot]->config = &grid;
    Transform& place = items[slot]->GetTransform();
    place.SetParent(&GetTransform(), false);
    const auto [line, position] = std::div(slot, cellsPerLine);
    place.SetLocalPosition(grid.IsVertical() ? Vector3(GetPosX(position), GetPosY(line), 0)
                                             : Vector3(GetPosX(line), GetPosY(position), 0));
  }
}

bool QuickGridContent::SetData() {
  dataCount = static_cast<int>(Config().dataList().size());
  if (!itemTemplate()) throw Error("找不到Item");
  BuildPool();
  rowIndex = -1;
  if (!SetPageData(true)) return false;

  if (QuickGridItemPanelBase* panel = Config().UsedPanel()) {
    // The mask moves first, so that it ends up just before the panel and after the cells.
    if (QuickGridMask* mask = Config().UsedMask()) mask->GetTransform().MoveToLast();
    panel->GetTransform().MoveToLast();
  }
  // Not a routine of its own object, which may be inactive now.
  World::Current().StartRoutine(CheckScrollingSoon(this));
  return true;
}

void QuickGridContent::Clear() {
  // A new Pass overtakes a binding run that is still going on, which then stops instead of showing
  // cells again.
  const Pass pass(*this, _passes);
  dataCount = 0;
  for (size_t slot = 0; slot < items.size() && !pass.IsOvertaken(); ++slot) {
    if (items[slot]) items[slot]->Owner().SetActive(false);
  }
}

QuickGridItemBase* QuickGridContent::GetShowItem(const Value& data) const {
  const auto found = std::ranges::find_if(items, [&](const auto& cell) { return cell && cell->data == data; });
  return found == items.end() || data.IsNone() ? nullptr : found->Get();
}

bool QuickGridContent::IsCurrent(const QuickGridItemBase& cell) {
  const QuickGrid::Items& data = Config().dataList();
  // Cells past the end keep their old index and data, so both are compared with the present list.
  // Index 8 fails once only 5 items are left.
  return cell.index >= 0 && cell.index < std::ssize(data) && data[cell.index] == cell.data;
}

QuickGridItemBase* QuickGridContent::CurrentCellOf(const Value& data) {
  const auto found =
      std::ranges::find_if(items, [&](const auto& cell) { return cell && cell->data == data && IsCurrent(*cell); });
  return found == items.end() ? nullptr : found->Get();
}

void QuickGridContent::ForEachUsedCell(const std::function<void(QuickGridItemBase&)>& visit) {
  // The bounds are read again for each slot, because a visit may change the data or destroy this
  // content.
  for (int slot = 0; !IsDestroyed() && slot < std::min<int64_t>(std::ssize(items), dataCount); ++slot) {
    if (items[slot]) visit(*items[slot]);
  }
}

void QuickGridContent::RunHooks(QuickGridItemBase& cell) {
  cell.OnDataChange();
  if (!cell.IsDestroyed()) cell.OnSelectChange();
}

// ---- Binding ----

bool QuickGridContent::SetPageData(bool withTweens) {
  const Pass pass(*this, _passes);
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    try {
      if (items[slot]) BindCell(slot, *items[slot], pass, withTweens);
    } catch (const std::exception&) {
      // It ends only this cell's binding, and without a word.
    }
    // Tested after each cell, since its hooks may have replaced the data or destroyed the grid.
    // The caller must then stop as well.
    if (pass.IsOvertaken() || m_config.WasDestroyed()) return false;
  }
  // The panel can open only after the cells are bound, as it needs one that shows its item. The
  // mask follows, since its place depends on the panel.
  BindWaitingPanel();
  ArrangeMask();
  return true;
}

void QuickGridContent::BindCell(int slot, QuickGridItemBase& cell, const Pass& pass, bool withTweens) {
  QuickGrid& grid = Config();
  const int index = IndexOf(slot);
  cell.Owner().SetActive(index < dataCount);
  if (index >= dataCount) return;

  // Index, data, line and place are all set before the hooks run, so that these see the cell
  // complete.
  cell.index = index;
  cell.data = grid.dataList()[CheckIndex(index, grid.dataList().size())];
  cell.SetName(cell.itemName());
  cell.line = index / grid.pageCells;
  PlaceAlongAxis(cell);
  cell.OnDataChange();
  // The first hook may have started a newer pass or destroyed the cell; the second one, and the
  // tween, are then left out.
  if (!pass.IsOvertaken() && !cell.IsDestroyed()) cell.OnSelectChange();

  if (!withTweens || pass.IsOvertaken() || cell.IsDestroyed() || !grid.UsedTween()) return;
  // The last argument marks the final cell of the run. With a ring of 12, that is item 9 of a list
  // of 10, or slot 11 when the list is longer.
  grid.UsedTween()->Play(slot, cell, cell.GetTransform().LocalPosition(),
                         index + 1 == dataCount || slot + 1 == RingSize());
}

void QuickGridContent::PlaceAlongAxis(QuickGridItemBase& cell) {
  Vector3 position = cell.GetTransform().LocalPosition();
  Config().IsVertical() ? position.y = GetPosY(cell.line) : position.x = GetPosX(cell.line);
  cell.GetTransform().SetLocalPosition(position);
}

// Moves the cells to make room for the panel without running their data hooks.
void QuickGridContent::SetPanel() {
  for (int slot = 0; slot < RingSize(); ++slot) {
    if (items[slot] && IndexOf(slot) < dataCount) PlaceAlongAxis(*items[slot]);
  }
}

void QuickGridContent::BindWaitingPanel() {
  QuickGridItemPanelBase* panel = Config().UsedPanel();
  QuickGridItemBase* cell = panel && panel->line == -1 && !panel->data.IsNone() ? CurrentCellOf(panel->data) : nullptr;
  if (!cell) return;
  // The wait is ended before Bind, so that a pass started from there does not open the panel
  // again.
  panel->data = Value();
  panel->Bind(*cell);
}

void QuickGridContent::ArrangeMask() {
  QuickGridItemPanelBase* panel = Config().ShownPanel();
  QuickGridMask* mask = panel ? Config().UsedMask() : nullptr;
  if (!mask) return;
  if (QuickGridItemBase* cell = panel->curItem()) {
    mask->Show();
    // Moving them to the end in this order puts the cell and the panel after the mask, and the
    // other cells before it.
    for (Component* part : std::initializer_list<Component*>{mask, cell, panel}) part->GetTransform().MoveToLast();
  } else {
    const int place = panel->GetTransform().SiblingIndex();
    // Taking the mask out from before the panel moves the panel down by one. With the panel at 5
    // and the mask at 2 the target is 4; with the mask at 7 it is 5. Either way the mask lands
    // directly before the panel.
    mask->GetTransform().SetSiblingIndex(place - (mask->GetTransform().SiblingIndex() < place));
  }
}

void QuickGridContent::LateUpdate() {
  QuickGrid& grid = Config();
  if (grid.IsTweening()) return;
  if (grid.UsedPanel() && grid.UsedPanel()->needRefresh()) {
    SetPanel();
    // The lines have moved under a view that may have stood still.
    oldPos.reset();
  }
  const std::optional<int> line = GetRowIndex();
  // The exchange comes first, so a requested refresh is used up by this check and goes ahead even
  // when the line is unchanged.
  if (!std::exchange(m_refreshPage, false) && (!line || *line == rowIndex || *line > _measure.totalRows)) return;
  rowIndex = line.value_or(-1);
  SetPageData(false);
}

// ---- Whether it scrolls at all ----

Routine QuickGridContent::CheckScrollingSoon(Ref<QuickGridContent> content) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Tested after the waits, because the content may have been destroyed in the meantime.
  if (content && content->m_config) content->CheckScrolling();
}

void QuickGridContent::CheckScrolling() {
  QuickGrid& grid = Config();
  const GridShape shape = grid.Shape();
  // The cells in use, rather than those active just now: entry tweens hide them, and so does the end of the list.
  itemTotalHeightOrWidth = Truncate(double(std::min(RingSize(), dataCount)) * shape.CellAlong());
  const bool scrolls = shape.ClipAlong() < itemTotalHeightOrWidth;
  (shape.vertical ? grid.vertical : grid.horizontal) = scrolls;
  // It could never come back from where longer data left it.
  if (!scrolls && !grid.ShownPanel()) grid.PlaceContent(GetRowIndexPos(0));
}

}  // namespace parlour
