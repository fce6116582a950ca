/*
 * Shows a data list as a scrolling grid through a limited pool of cells, and describes its
 * settings to scripts. SetData checks the pool's bounds, stores the list, has the QuickGridContent
 * measure itself and bind the cells, and then scrolls to an index; Clear empties the grid again.
 * The content follows later scrolling by itself, while this code reports when an end of the list
 * is reached or left. The selection is a list of its own, announced to the cells in use. Cell
 * hooks may replace the data or destroy the grid, so SetData and Refresh test for that before
 * going on.
 */
#include "client/ui/lists/quick_grid.h"

#include <algorithm>

#include "platform/meta/table.h"

namespace parlour {
namespace {

/// Looks a part up unless it is known, and tells it whose it is.
template <class Part, class Find>
Part* CachedPart(QuickGrid& grid, Ref<Part>& part, Find find) {
  // Only a part that was found is kept, so a missing one is searched for again on the next call.
  if (part) return part.Get();
  part = find();
  if (part) part->config = &grid;
  return part.Get();
}

void DescribeSettings(TypeBuilder<QuickGrid, ScrollView>& type) {
  using Self = QuickGrid;
  type.Field("OnItemClick", &Self::OnItemClick, kScript)
      .Names("item")
      .Field("CanSelectItem", &Self::CanSelectItem, kScript)
      .Names("item, selected")
      .Field("CanOpenItemPanel", &Self::CanOpenItemPanel, kScript)
      .Names("item")
      .Field("OnItemSelectChange", &Self::OnItemSelectChange, kScript)
      .Names("item")
      .Field("OnItemDataChange", &Self::OnItemDataChange, kScript)
      .Names("item")
      .Field("OnMoveFirstOrLast", &Self::OnMoveFirstOrLast, kScript)
      .Field("otherData", &Self::otherData, kScript)
      .Field("movement", &Self::movement, kSaved | kScript)
      .Field("tweenType", &Self::tweenType, kSaved | kScript)
      .Field("clipWidth", &Self::clipWidth, kSaved | kScript)
      .Field("clipHeight", &Self::clipHeight, kSaved | kScript)
      .Field("needItemEvent", &Self::needItemEvent, kSaved | kScript)
      .Field("selectType", &Self::selectType, kSaved | kScript)
      .Field("needItemPanel", &Self::needItemPanel, kSaved | kScript)
      .Field("fixHeightPanel", &Self::fixHeightPanel, kSaved | kScript)
      .Field("needItemPanelMask", &Self::needItemPanelMask, kSaved | kScript)
      .Property(
          "Movement", [](const Self& self) { return self.movement; }, &Self::SetAxes, kScript)
      .Property(
          "ClipWidth", &Self::ClipWidth, [](Self& self, int width) { self.clipWidth = width; }, kScript)
      .Property(
          "ClipHeight", &Self::ClipHeight, [](Self& self, int height) { self.clipHeight = height; }, kScript);
  DescribePositive<&Self::cellWidth>(type, "cellWidth");
  DescribePositive<&Self::cellHeight>(type, "cellHeight");
  DescribePositive<&Self::pageCells>(type, "pageCells");
  DescribePositive<&Self::pageRows>(type, "pageRows");
}

}  // namespace

void QuickGrid::Describe(TypeBuilder<QuickGrid, ScrollView>& type) {
  DescribeSettings(type);
  // A script's table is set as it stands, while an empty list object clears the grid, panel and all.
  const auto setDataList = [](Self& self, const Value& given) {
    const bool isTable = Cast<Table>(given.AsObject()) != nullptr;
    std::optional<Items> data = Unbox<std::optional<Items>>(given);
    // Assigning the property uses SetData's default moveIndex of 0, so the view returns to the
    // start of the list.
    data && (isTable || !data->empty()) ? self.SetData(std::move(data)) : self.Clear();
  };
  type.Property("itemMask", &Self::itemMask)
      .Property("itemPanel", &Self::itemPanel)
      .Property("content", &Self::Content)
      .Property("tween", &Self::tween)
      .Property(
          "dataList", [](Self& self) -> Items& { return self.m_dataList; }, setDataList, kScript)
      .Property("selectList", [](Self& self) -> Items& { return self.m_selectList; })
      .Property("items", [](Self& self) { return self.Content().items; })
      .Property("currentRow", [](Self& self) { return self.Content().rowIndex; })
      .Field("isMoveFirst", &Self::m_isMoveFirst, kScript | kReadOnly)
      .Field("isMoveLast", &Self::m_isMoveLast, kScript | kReadOnly)
      .Method("SetData", &Self::SetData, Defaults(0))
      .Names("data, moveIndex")
      .Method("Clear", &Self::Clear)
      .Method("Refresh", &Self::Refresh)
      .Method("RefreshItem", &Self::RefreshItem)
      .Names("data")
      .Method("MoveIndex", &Self::MoveIndex)
      .Names("index")
      .Method("MoveByData", &Self::MoveByData)
      .Names("data")
      .Method("SelectIndex", &Self::SelectIndex)
      .Names("selected, index")
      .Method("SelectData", &Self::SelectData)
      .Names("selected, data")
      .Method("SetSelectData", &Self::SetSelectData)
      .Names("data")
      .Method("SelectAll", &Self::SelectAll)
      .Method("UnSelect", &Self::UnSelect)
      .Method("ShowItemPanel", &Self::ShowItemPanel)
      .Names("data")
      .Method("ShowItemPanel", &Self::ShowItemPanelAt)
      .Names("index")
      .Method("HideItemPanel", &Self::HideItemPanel, Defaults(false))
      .Names("useEffect")
      .Method("CalculateRows", &Self::CalculateRows)
      .Method("SetUserData", &Self::SetUserData)
      .Names("key, value")
      .Method("SetUserEvent",
              [](Self& self, const std::string& key, Ref<Function> event) { self.SetUserData(key, Box(event)); })
      .Names("key, event")
      .Method("GetUserData", &Self::GetUserData)
      .Names("key")
      .Method("GetUserData",
              [](Self& self, const std::string& key, const TypeInfo& kind) {
                Object* stored = self.GetUserData(key).AsObject();
                // A stored object of another type reads as null, just like an absent key.
                return stored && stored->Type().IsA(kind) ? stored : nullptr;
              })
      .Names("key, kind")
      .Method("GetUserEvent", &Self::GetUserEvent)
      .Names("key");
}

// ---- Parts and sizes ----

void QuickGrid::Wake() {
  ScrollView::Wake();
  SetAxes(movement);
  // The Ref is tested on each call, as the event may still fire when the grid is gone.
  onValueChanged->AddListener([grid = Ref(this)](Vector2) { grid ? grid->CheckEdges() : void(); });
  if (QuickGridItemPanelBase* panel = UsedPanel()) {
    panel->OnInit();
    // A panel whose index is still -1 after OnInit has no item to show, so it starts hidden.
    if (panel->index() == -1) panel->Owner().SetActive(false);
  }
  // With an empty pool this looks for the template now and puts it into slot 0. Finding none is no
  // error until SetData needs one.
  if (Content().items.empty()) Content().itemTemplate();
  // Without a tween component the setting falls back to None, so UsedTween returns null without
  // searching again each time.
  if (!tween()) tweenType = GridTweenType::None;
}

QuickGridContent& QuickGrid::Content() {
  if (!m_content) m_content = FindPartOf<QuickGridContent>(*this);
  if (!m_content) throw Error("the grid \"{}\" has no QuickGridContent", Name());
  // The scroll view's own content pointer is kept on the same rectangle, so that scrolling moves
  // the cells.
  if (content != &m_content->GetRectTransform()) content = &m_content->GetRectTransform();
  return *m_content;
}

QuickGridItemPanelBase* QuickGrid::itemPanel() {
  return CachedPart(*this, m_itemPanel, [this] {
    auto* panel = GetComponentInChildren<QuickGridItemPanelBase>(true);
    if (panel) panel->GetRectTransform().SetPivot({0, 1});
    return panel;
  });
}

QuickGridMask* QuickGrid::itemMask() {
  return CachedPart(*this, m_itemMask, [this] { return GetComponentInChildren<QuickGridMask>(true); });
}

QuickGridTweenBase* QuickGrid::tween() {
  return CachedPart(*this, m_tween, [this] { return GetComponent<QuickGridTweenBase>(); });
}

QuickGridItemPanelBase* QuickGrid::ShownPanel() {
  QuickGridItemPanelBase* panel = UsedPanel();
  return panel && panel->isShow() ? panel : nullptr;
}

// Exactly one axis is on afterwards. CheckScrolling may later turn that one off when there is
// nothing to scroll.
void QuickGrid::SetAxes(MoveType axis) {
  horizontal = axis == MoveType::Horizontal;
  vertical = !horizontal;
}

void QuickGrid::CalculateRows() {
  const int rows = IsVertical() ? LinesForView(ClipHeight(), cellHeight) : LinesForView(ClipWidth(), cellWidth);
  // At least one line is kept, because CheckPool refuses a pageRows that is not positive.
  pageRows = std::max(rows, 1);
}

GridShape QuickGrid::Shape() {
  RequirePositive("pageCells", pageCells);
  // ClipWidth and ClipHeight measure the rectangle anew and store the result, so a shape reflects
  // the size at the time of the call.
  return {IsVertical(), {cellWidth, cellHeight}, {ClipWidth(), ClipHeight()}, pageCells};
}

void QuickGrid::CheckPool() {
  RequirePositive("pageCells", pageCells);
  RequirePositive("pageRows", pageRows);
  // Dividing the limit, rather than multiplying the two settings, keeps the test free of int
  // overflow. The check of pageCells above also rules out a division by zero.
  if (pageRows > kMaxPoolSize / pageCells) throw Error("the pool would hold more than {} cells", kMaxPoolSize);
}

// ---- Data ----

void QuickGrid::SetData(std::optional<Items> data, int moveIndex) {
  if (!data) return Clear();
  // Checked before anything changes, so that refused settings leave the old list and its cells as
  // they were.
  CheckPool();
  if (UsedTween()) UsedTween()->Stop();
  m_dataList = std::move(*data);
  // The size comes before the binding, because cells are placed by the offsets measured here.
  Content().CalculateSize(static_cast<int>(m_dataList.size()));
  // False means that a hook started another pass or destroyed the grid. The move is then dropped,
  // since it was meant for data that may be gone.
  if (Content().SetData() && moveIndex >= 0) MoveIndex(moveIndex);
}

// The selection and the user data survive this; the panel goes without its closing effect.
void QuickGrid::Clear() {
  if (UsedTween()) UsedTween()->Stop();
  m_dataList.clear();
  Content().Clear();
  HideItemPanel();
}

// Among equal items the first one's index is returned. An unknown item gives -1, which MoveByData
// hands on to MoveIndex.
int QuickGrid::IndexOf(const Value& data) const {
  const auto found = std::ranges::find(m_dataList, data);
  return found == m_dataList.end() ? -1 : static_cast<int>(found - m_dataList.begin());
}

void QuickGrid::Refresh() {
  Content().ForEachUsedCell([](QuickGridItemBase& cell) {
    if (cell.Owner().Active()) QuickGridContent::RunHooks(cell);
  });
  // The hooks above may have destroyed the grid, so that is tested before its panel is looked up.
  if (!IsDestroyed() && ShownPanel()) ShownPanel()->Refresh();
}

void QuickGrid::RefreshItem(const Value& data) {
  if (QuickGridItemBase* cell = Content().GetShowItem(data)) QuickGridContent::RunHooks(*cell);
  if (!IsDestroyed() && ShownPanel() && ShownPanel()->data == data) ShownPanel()->Refresh();
}

Value QuickGrid::GetUserData(const std::string& key) const {
  const auto found = otherData.items.find(key);
  return found == otherData.items.end() ? Value() : found->second;
}

// ---- Moving ----

void QuickGrid::MoveIndex(int index) {
  // Negative indexes, including the -1 of an unknown item, lead to the first line.
  index = std::max(index, 0);
  const GridShape shape = Shape();
  const Vector2 start =
      Content().GetRowIndexPos(LineToStartAt(index, pageCells, Content().Measure().totalRows, pageRows));
  // Going further along the list raises a vertical content and shifts a horizontal one to the
  // left.
  PlaceContent(start + EndAlignment(index, shape) * (shape.vertical ? Vector2(0, 1) : Vector2(-1, 0)));
}

/// How much further the view must go for the last line to be flush with its end.
float QuickGrid::EndAlignment(int index, const GridShape& shape) const {
  const int cell = shape.CellAlong();
  // With 10 items and 3 cells to a line this holds for indexes 7 to 9: 10 - 1 - 7 = 2 is below 3,
  // while index 6 gives 3.
  const bool isAmongTheLast = std::ssize(m_dataList) - 1 - index < pageCells;
  // Only whole lines count: a view of 250 with cells of 100 holds 2, so with 3 cells to a line
  // this holds from index 6 on. The 64-bit product cannot overflow.
  const bool isBeyondTheFirstPage = int64_t{shape.ClipAlong() / cell} * pageCells <= index;
  if (!isAmongTheLast || shape.ClipAlong() % cell == 0 || !isBeyondTheFirstPage) return 0;
  // In a view of 250 with cells of 100, half a cell is left over, so the content goes 100 - 50 =
  // 50 further.
  return static_cast<float>(cell) - std::fmod(ViewRect().SizeDelta()[shape.vertical], static_cast<float>(cell));
}

void QuickGrid::PlaceContent(Vector2 position) {
  // Movement is stopped first, so that leftover scrolling does not carry the content away from its
  // new place.
  StopMovement();
  Content().GetRectTransform().SetAnchoredPosition(position);
}

void QuickGrid::OnDrag(PointerEventData& event) {
  // Drags are dropped while cells tween; the content's LateUpdate does not rebind cells during
  // that time either.
  if (!IsTweening()) ScrollView::OnDrag(event);
}

void QuickGrid::CheckEdges() {
  // The vertical position counts from 1 at the top down to 0, so it is turned round. Progress then
  // runs from 0 at the first line to 1 at the last in both directions.
  const float progress = IsVertical() ? 1 - NormalizedPosition().y : NormalizedPosition().x;
  const std::pair edges(progress <= 0, progress >= 1);
  if (edges == std::pair(m_isMoveFirst, m_isMoveLast)) return;
  // The flags are stored before the callback, so that a handler already reads the new state.
  std::tie(m_isMoveFirst, m_isMoveLast) = edges;
  OnMoveFirstOrLast();
}

// ---- Selection ----

void QuickGrid::SelectIndex(bool selected, int index) {
  SelectData(selected, Items{m_dataList[CheckIndex(index, m_dataList.size())]});
}

void QuickGrid::SelectData(bool selected, const std::optional<Items>& data) {
  // Missing or empty data changes nothing and notifies no cell.
  if (!data || data->empty()) return;
  if (selectType != SelectType::Multi) {
    // Outside Multi the list holds one item at most: selecting replaces it with the first item
    // given, and unselecting empties it whatever that item is.
    m_selectList.assign(selected ? 1 : 0, data->front());
  } else {
    for (const Value& item : *data) {
      const auto found = std::ranges::find(m_selectList, item);
      // An item that is already selected keeps its place and is not added twice.
      if (selected && found == m_selectList.end()) m_selectList.push_back(item);
      if (!selected && found != m_selectList.end()) m_selectList.erase(found);
    }
  }
  NotifySelection();
}

void QuickGrid::SetSelectData(std::optional<Items> data) {
  if (selectType != SelectType::Multi) return;
  // Nothing counts as an empty list here, so it clears the selection.
  m_selectList = std::move(data).value_or(Items());
  NotifySelection();
}

void QuickGrid::UnSelect() {
  m_selectList.clear();
  NotifySelection();
}

// Cells bound later need no notice, since BindCell runs the same hook for them.
void QuickGrid::NotifySelection() { Content().ForEachUsedCell(&QuickGridItemBase::OnSelectChange); }

// ---- The item panel ----

void QuickGrid::ShowItemPanel(const Value& data) {
  QuickGridItemPanelBase* panel = UsedPanel();
  if (!panel || IndexOf(data) < 0) return;
  QuickGridItemBase* cell = Content().CurrentCellOf(data);
  // The panel remembers the item, and BindWaitingPanel opens it after a later pass has given the
  // item a cell.
  if (!cell) return panel->ToggleWaitFor(data);
  MoveByData(data);
  panel->Bind(*cell);
}

void QuickGrid::ShowItemPanelAt(int index) {
  // A copy is passed instead of a reference into m_dataList, so it stays valid if the list is
  // replaced during the call.
  if (index >= 0 && index < std::ssize(m_dataList)) ShowItemPanel(Value(m_dataList[index]));
}

void QuickGrid::HideItemPanel(bool useEffect) {
  if (QuickGridItemPanelBase* panel = UsedPanel()) useEffect ? panel->Hide() : panel->RealHide();
}

}  // namespace parlour
