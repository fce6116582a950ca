/*
 * Tests a grid that shows long data through a small ring of reused cells, with an optional panel
 * that opens between lines. The arithmetic is checked first; the fixture then instantiates a
 * complete grid from JSON, and Lua scripts drive it with data, taps, drags and jumps. Scrolling,
 * panel growth and slides take frames or seconds, so scripts wait before they compare. Much of the
 * checking concerns bindings: which cell stands for which item after moves, overlapping requests
 * and callbacks that change the grid while it is being filled.
 */
#include "client/ui/lists/grid_geometry.h"
#include "platform/motion/tween_system.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

// Builds the grid and keeps a tween system alive beside the world for the length of each test.
class QuickGridTest : public UiTest {
 protected:
  /// 300 across and 450 along, in cells of 100, three to a line. The panel is 250 along.
  void Make(bool vertical, std::string_view moreComponents = "", bool calculateRows = true) {
    // Numbered fields let the sizes be filled by direction, whatever their order in the text.
    // `moreComponents` must start with a comma if it is not empty. Mask and panel begin inactive.
    SpawnCanvas(fmt::format(R"({{"name": "Grid", "transform": {{"sizeDelta": {1}}}, "components": [
      {{"type": "Engine.UI.Image"}}, {{"type": "Engine.UI.RectMask"}}, {{"type": "quenfold.UI.QuickGrid", "movement": "{0}",
        "pageCells": 3, "needItemPanel": true}} {3}],
      "children": [{{"name": "Content", "components": [{{"type": "quenfold.UI.QuickGridContent"}}], "children": [
        {{"components": [{{"type": "Engine.UI.Image"}}, {{"type": "quenfold.UI.QuickGridItemBase"}}]}},
        {{"name": "Mask", "active": false, "components": [{{"type": "quenfold.UI.QuickGridMask"}}]}},
        {{"name": "Panel", "active": false, "transform": {{"sizeDelta": {2}}},
          "components": [{{"type": "quenfold.UI.QuickGridItemPanelBase"}}]}}]}}]}})",
                            vertical ? "Vertical" : "Horizontal", vertical ? "[300, 450]" : "[450, 300]",
                            vertical ? "[300, 250]" : "[250, 300]", moreComponents))
        .Instantiate();
    // The copy must work as well as the one that was loaded.
    SceneObject::Find("Canvas")->DestroyNow();
    // Both globals must be set before the script below, which reads `calculateRows` at once. With
    // the loaded canvas destroyed, `find("Grid")` resolves to the copy.
    Scripts().SetGlobal("vertical", Box(vertical));
    Scripts().SetGlobal("calculateRows", Box(calculateRows));
    // `rooms` makes new tables on every call, so items with equal ids in two data sets are still
    // different objects. `shown` walks the ring in slot order and prints "-" for an inactive cell.
    Lua(R"(
      grid = find("Grid", require "quenfold.UI.QuickGrid")
      if calculateRows then grid:CalculateRows() end
      function rooms(count)
        local list = {}
        for i = 1, count do list[i] = { id = i - 1 } end
        return list
      end
      function cell(index) return find("Grid/Content/item" .. index, quenfold.UI.QuickGridItemBase) end
      function shown()
        local ids = {}
        for _, each in ipairs(grid.items:ToTable()) do ids[#ids + 1] = each.localGo.active and each.data.id or "-" end
        return table.concat(ids, " ")
      end
    )");
  }

  TweenSystem tweens{world};
};

TEST(GridGeometryTest, TheArithmetic) {
  // One line more than covers the view is needed, since a scrolled view cuts a line at both ends:
  // 450 / 100 rounds up to 5, plus 1 is 6, and an exact 4 still becomes 5.
  EXPECT_EQ(LinesForView(450, 100), 6);
  EXPECT_EQ(LinesForView(400, 100), 5);
  std::vector<int> ring;
  for (int slot = 0; slot < 8; ++slot) ring.push_back(IndexOfSlot(slot, 5, 2, 4));
  EXPECT_THAT(ring, testing::ElementsAre(16, 17, 10, 11, 12, 13, 14, 15));

  // Ten items at three to a line need 4 lines, 4 * 75 = 300 along.
  const GridMeasure measure = MeasureGrid({true, {101, 75}, {400, 200}, 3}, 10, 0);
  EXPECT_THAT(measure, testing::FieldsAre(4, 400, 300, -149, 112, 151, 50));
  // 100 lines of 1 << 30 exceed a 32-bit integer, and this must raise an error instead of wrapping
  // round.
  EXPECT_THROW(MeasureGrid({true, {1, 1 << 30}, {1, 1}, 1}, 100, 0), Error);
}

// The parameter is true for a vertical grid and false for a horizontal one.
class QuickGridDirectionTest : public QuickGridTest, public testing::WithParamInterface<bool> {};

TEST_P(QuickGridDirectionTest, AtRestEveryVisiblePlaceShowsItsOwnItem) {
  Make(GetParam());
  LuaRoutine(R"(
    local along, across, sign = vertical and "y" or "x", vertical and "x" or "y", vertical and -1 or 1
    local content, panel, filled, data = grid.content.transform, grid.itemPanel, {}, rooms(100)
    grid.OnItemDataChange = function(each) filled[each] = each.data end
    grid:SetData(data)

    local function check(action)
      local length = vertical and content.sizeDelta.y or content.sizeDelta.x
      local scrolled = length / 2 - 225 - sign * content.anchoredPosition[along]
      local cells = {}
      for _, each in ipairs(grid.items:ToTable()) do
        if each.localGo.active then cells[each.index] = each end
      end
      for index = 0, #data - 1 do
        local line = math.floor(index / 3)
        local start = line * 100 + (panel.isShow and line > panel.line and 250 or 0)
        if start + 100 > scrolled + 1 and start < scrolled + 449 then
          local each = cells[index] or error(("%s leaves %d unbound"):format(action, index))
          assert(filled[each] == data[index + 1], action)
          near(grid.transform:PointToLocal(each.localTsf.position),
               { [along] = sign * (start + 50 - scrolled - 225), [across] = -sign * (index % 3 - 1) * 100 }, 0.6)
        end
      end
    end

    local function pull(frames) drag(grid, { [along] = math.random(-400, 400), [across] = 0 }, frames) end
    local actions = {
      { "a drag", function() pull(12) end },
      { "a fling", function() pull(2) end },
      { "a jump", function() grid:MoveIndex(math.random(-2, #data + 2)) end },
      { "a tap", function() tap(pointOf(grid) + Engine.Vector2(math.random(-140, 140), math.random(-140, 140))) end },
      { "a panel", function() grid:ShowItemPanel(math.random(0, #data)) end },
      { "closing", function() grid:HideItemPanel(math.random(2) == 1) end },
      { "new data", function()
        data = rooms(({ 0, 2, 14, 100, 1000 })[math.random(5)])
        grid:SetData(data, math.random(-20, 40))
      end },
    }
    math.randomseed(5)
    for _ = 1, 250 do
      local names = ""
      for _ = 1, math.random(2) do
        local action = actions[math.random(#actions)]
        names = names .. action[1] .. ", "
        action[2]()
      end
      repeat
        local before = content.anchoredPosition
        Routine.WaitFrames(12)
      until content.anchoredPosition == before
      check(names)
    end
    equal(#grid.items, 18)
  )");
}

INSTANTIATE_TEST_SUITE_P(Both, QuickGridDirectionTest, testing::Bool());

// Each cell reports its data before its selection, and the first fill is repeated within the next
// frames. A tap reports the selection changes before the click. Thirty items are 1000 long, so the
// end is at 1000 - 450 = 550, which makes `currentRow` 5. The final count covers the move to
// absent data as well as the drag: two edge calls in total.
TEST_F(QuickGridTest, CallbacksComeInOrderAndEdgesAreToldOnce) {
  Make(true);
  LuaRoutine(R"(
    local calls = {}
    local function taken() local text = table.concat(calls, " ") calls = {} return text end
    local function note(name) return function(each) calls[#calls + 1] = name .. (each and each.index or "") end end
    grid.OnItemDataChange, grid.OnItemSelectChange, grid.OnItemClick = note "data", note "select", note "click"
    grid.needItemPanel, grid.selectType = false, 1
    local data = rooms(2)
    grid:SetData(data)
    equal(taken(), "data0 select0 data1 select1")
    Routine.WaitFrames(3)
    equal({ taken(), grid.vertical, shown():sub(1, 7) }, { "data0 select0 data1 select1", false, "0 1 - -" })
    tap(cell(1))
    grid:RefreshItem(data[1])
    equal(taken(), "select0 select1 click1 data0 select0")

    grid.OnItemDataChange, grid.OnItemSelectChange, grid.OnMoveFirstOrLast = nil, nil, note "edge"
    grid:SetData(rooms(30), 29)
    Routine.WaitFrames(30)
    equal({ grid.isMoveFirst, grid.isMoveLast, grid.currentRow, grid.vertical }, { false, true, 5, true })
    taken()
    grid:MoveByData "absent"
    Routine.WaitFrames(2)
    drag(grid, { x = 0, y = 100 })
    equal({ taken(), grid.isMoveFirst }, { "edge edge", false })
  )");
}

// The taps go to a, b, a, a and c, and c is refused by `CanSelectItem`. Mode 0 selects nothing.
// Mode 1 keeps one item, and tapping it again leaves it selected: a. Mode 2 also keeps one but a
// second tap clears it, so the list ends empty. Mode 3 toggles items separately: a; a, b; b; b, a,
// which also shows that the list keeps the order of selection. User events and user data are
// separate stores, so a name set in one is not found in the other.
TEST_F(QuickGridTest, ClicksSelectByTheMode) {
  Make(true);
  LuaRoutine(R"(
    grid.needItemPanel = false
    grid.dataList = { "a", "b", "c" }
    grid.CanSelectItem = function(each) return each.data ~= "c" end
    Routine.WaitFrames(2)
    for mode, expected in pairs { [0] = {}, { "a" }, {}, { "b", "a" } } do
      grid.selectType = mode
      grid:UnSelect()
      for _, index in ipairs { 0, 1, 0, 0, 2 } do tap(cell(index)) end
      equal({ mode, grid.selectList:ToTable() }, { mode, expected })
    end
    grid.selectType = 3
    grid:SelectAll()
    grid:SelectData(false, { "b" })
    equal({ cell(0).selected, cell(1).selected }, { true, false })
    grid.selectType = 1
    grid:SelectData(true, { "b", "c" })
    grid:SetSelectData { "a" }
    equal(grid.selectList:ToTable(), { "b" })
    raises("out of range", grid.SelectIndex, grid, true, 3)

    equal({ grid:GetUserEvent "key", grid.otherData }, {})
    grid:SetUserEvent("key", print)
    grid:SetUserData("other", grid)
    equal({ grid:GetUserEvent "key", grid:GetUserData("other", "Engine.Component"), grid:GetUserEvent "other" }, { print, grid })
  )");
}

// The open panel pushes the next line from 100 to 350 away. Its position is the left edge of the
// grid at the bottom of the tapped line, and mask, cell and panel must be consecutive siblings in
// that order. Closing and reopening without a pause must end with the second panel fully open. A
// panel asked for on an item out of view stays closed with line -1; the request is kept and takes
// effect once `MoveIndex` brings the item in.
TEST_F(QuickGridTest, ThePanelGrowsWaitsAndCloses) {
  Make(true);
  LuaRoutine(R"(
    local panel, mask, data = grid.itemPanel, grid.itemMask.sceneObject, rooms(60)
    grid.needItemPanelMask = true
    grid:SetData(data)
    Routine.WaitFrames(3)
    tap(cell(1))
    Routine.WaitFrames(2)
    assert(panel.offset > 0 and panel.offset < 250)
    Routine.WaitFrames(10)
    near(cell(1).localTsf.position - cell(4).localTsf.position, { y = 350 })
    near(cell(1).localTsf.position - panel.tsf.position, { x = 150, y = 50 })
    equal({ mask.active, mask.transform.siblingIndex + 1, panel.tsf.siblingIndex - 1 }, { true, cell(1).localTsf.siblingIndex, cell(1).localTsf.siblingIndex })

    tap(cell(1))
    tap(cell(2))
    Routine.WaitFrames(12)
    equal({ panel.isShow, panel.index, panel.tsf.localScale.y }, { true, 2, 1 })
    grid:SetData {}
    grid.dataList = {}
    equal(panel.isShow, true)
    grid.dataList = grid.selectList
    equal({ panel.isShow, mask.active }, { false, false })

    grid:SetData(data)
    grid:ShowItemPanel(data[60])
    equal({ panel.isShow, panel.line }, { false, -1 })
    grid:MoveIndex(59)
    Routine.WaitFrames(20)
    equal({ panel.index, grid.isMoveLast }, { 59, true })
  )");
}

// Cells start one after another: the cell of item 5 is still inactive after 0.27 seconds and
// fading in at 0.32. Dragging is ignored meanwhile. Afterwards the temporary `CanvasGroup` must be
// gone and the cell 200 above its start. Setting data twice in a row restarts the slide halfway,
// and the cell must land in the same place, so offsets may not add up.
TEST_F(QuickGridTest, CellsSlideInWhileTheGridStandsStill) {
  Make(true, R"(, {"type": "quenfold.UI.QuickGridTweenBase", "offset": [0, -200], "alpha": 0})");
  LuaRoutine(R"(
    grid.tweenType = 1
    grid:SetData(rooms(60))
    local fifth, start = cell(5), grid.content.transform.anchoredPosition
    local from = fifth.localTsf.localPosition.y
    Routine.WaitSeconds(0.27)
    equal(fifth.localGo.active, false)
    Routine.WaitSeconds(0.05)
    assert(fifth.localGo.active and fifth:GetComponent(Engine.CanvasGroup).alpha < 0.5)
    drag(grid, { x = 0, y = 200 })
    equal(grid.content.transform.anchoredPosition, start)
    Routine.WaitSeconds(0.9)
    equal({ fifth.localTsf.localPosition.y - from, grid.tween.isTweening, grid.vertical, fifth:GetComponent(Engine.CanvasGroup) }, { 200, false, true })

    grid.OnItemDataChange = function(each) assert(each.index < 17) end
    grid:SetData(rooms(60))
    grid:SetData(rooms(60))
    Routine.WaitSeconds(1.2)
    equal({ fifth.localTsf.localPosition.y - from, grid.tween.isTweening }, { 200, false })
  )");
}

// Without `CalculateRows` the grid has 0 page rows. `Clear` has to cope with that, while `SetData`
// refuses.
TEST_F(QuickGridTest, ClearingNeedsNoPageSize) {
  Make(true, "", false);
  Lua(R"(
    grid:Clear()
    equal({ grid.pageRows, grid.itemPanel.isShow, #grid.dataList }, { 0, false, 0 })
    raises("pageRows must be above 0", grid.SetData, grid, rooms(3))
  )");
}

// Sizes of 0 are refused on assignment, but a huge `pageRows` is caught only by `SetData`, even
// with no data. `once` removes its callback before acting, or the nested `SetData` would enter it
// again. It acts on item 1, when item 0 is already filled and others are not, so the outer fill
// must notice that its data or cells have gone. With 2 rows there are 6 cells, and the two
// destroyed ones must be replaced by the next fill. The last case destroys the grid itself.
TEST_F(QuickGridTest, CallbacksMayReplaceTheDataOrDestroyAnything) {
  Make(true);
  LuaRoutine(R"(
    for _, name in ipairs { "pageCells", "pageRows", "cellWidth", "cellHeight" } do
      raises("above 0", function() grid[name] = 0 end)
    end
    grid.pageRows = 1e9
    raises("more than", grid.SetData, grid, {})
    grid.pageRows = 2

    local function once(action)
      grid.OnItemDataChange = function(each)
        if each.index ~= 1 then return end
        grid.OnItemDataChange = nil
        action(each)
      end
      grid:SetData(rooms(9))
    end
    once(function() grid:SetData { { id = "new" } } end)
    equal(shown(), "new - - - - -")
    once(function() grid:Clear() end)
    equal(shown(), "- - - - - -")
    once(function(each) each.localGo:DestroyNow() cell(0).localGo:DestroyNow() end)
    Routine.WaitFrames(2)
    grid:SetData(rooms(9))
    equal(shown(), "0 1 2 3 4 5")
    once(function() grid.sceneObject:DestroyNow() end)
    Routine.WaitFrames(3)
  )");
}

}  // namespace
}  // namespace parlour
