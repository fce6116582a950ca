/*
 * Checks the scrolling list components by spawning small canvases from JSON and driving them from
 * Lua with data, drags and taps. Callbacks write into a shared Lua log that is emptied on reading,
 * so an expectation covers just what happened since the previous read. Many effects appear only
 * after some frames, which is why scripts wait between an action and its check. The plain
 * arithmetic behind the loop list is tested first, without a scene.
 */
#include "client/ui/lists/loop_geometry.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

TEST(LoopGeometryTest, TheArithmetic) {
  // Cells spread outwards in alternation. An even count has no middle cell, so the first sits half
  // a cell off centre: 4 cells of 100 give -50, 50, -150, 150.
  EXPECT_THAT(CentredOffsets(4, 100), testing::ElementsAre(-50, 50, -150, 150));
  EXPECT_THAT(CentredOffsets(3, 10), testing::ElementsAre(0, -10, 10));
  EXPECT_EQ(PlaceInLines(7, 3, true, {100, 50}, {300, 200}), Vector2(0, -25));
  EXPECT_EQ(PlaceInLines(7, 3, false, {100, 50}, {300, 200}), Vector2(100, 25));

  // Lines of 100 with one held beyond the page, and five lines more to go.
  std::vector<RingStep> steps;
  // The ring steps forward once the lead reaches -200, two lines, and back once it rises above
  // -100. The gap between the two limits keeps it from flipping to and fro around one position.
  // The pair (-200, -500) has no lines left to go, and -0.4 counts as already being at the start.
  for (const auto& [lead, prevPos] :
       {std::pair(-199.f, 0.f), {-200, 0}, {-200, -500}, {-101, -100}, {-99, -100}, {-1, -0.4f}})
    steps.push_back(NextRingStep(lead, prevPos, 100, 1, 500));
  using enum RingStep;
  EXPECT_THAT(steps, testing::ElementsAre(None, Forward, None, None, Backward, None));
}

// Holds the Lua helpers and the canvas builders that the list tests share.
class ListsTest : public UiTest {
 protected:
  ListsTest() {
    // `note` joins its arguments with colons and `taken` joins the calls with spaces, then clears
    // them. `numbers` counts from 0 although Lua tables count from 1, so each datum equals its
    // index in the list.
    Lua(R"(
      calls = {}
      function note(...) calls[#calls + 1] = table.concat({ ... }, ":") end
      function taken() local text = table.concat(calls, " ") calls = {} return text end
      function numbers(count)
        local list = {}
        for i = 1, count do list[i] = i - 1 end
        return list
      end
    )");
  }

  /// A scroll view of 600 x 500 whose content hangs from its top left corner.
  void SpawnView(std::string_view viewComponents, std::string_view contentComponents, std::string_view cells) {
    // The text passes through `fmt::format`, hence the doubled braces. `viewComponents` follows
    // other components and must begin with its own comma when it is not empty.
    SpawnCanvas(fmt::format(R"({{"name": "View", "transform": {{"sizeDelta": [600, 500]}}, "components": [
      {{"type": "Engine.UI.Image"}}, {{"type": "Engine.UI.ScrollView", "content": "View/Content", "horizontal": false, "inertia": false}} {}],
      "children": [{{"name": "Content", "components": [{}], "children": [{}],
        "transform": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 800]}}}}]}})",
                            viewComponents, contentComponents, cells));
    Lua("content = find 'View/Content'");
  }

  void SpawnLoop(std::string_view settings) {
    // One buffer line is held beyond the page, so a page of five lines keeps six alive.
    SpawnView(
        fmt::format(R"(, {{"type": "LoopScrollView", "m_cell": "View/Content/Cell", "m_bufferNo": 1, {}}})", settings),
        "", R"({"name": "Cell", "components": [{"type": "Engine.UI.Image"}, {"type": "LoopBaseNode"}]})");
    // `held` drops the first four characters of each cell's name and keeps the number, so it shows
    // which indices the cells stand for even when no callback ran.
    Lua(R"(
      list = find("View", LuaBridge.LoopScrollView)
      list.OnDataChange:AddListener(function(node) note(node.data) end)
      function held()
        local names = {}
        for _, cell in ipairs(list.instantiateItems:ToTable()) do names[#names + 1] = cell.name:sub(5) end
        return table.concat(names, " ")
      end
    )");
  }

  static constexpr const char* kColumn = R"("m_direction": "Vertical", "m_page": [5, 1], "m_cellRect": [600, 100])";
};

// At 199 nothing moves; at 200 the ring steps and the cell of item 0 becomes item 6. At 101 the
// lead is -101 + 100 = -1, above -100, so it steps back and rebinds 0. The jump to 600 takes five
// steps, binding 6 to 10, within the frames waited. Item 6 then has its centre 50 below the view's
// top, which is 250 - 50 = 200 above the view's centre.
TEST_F(ListsTest, TheLoopStepsALineAtItsThresholdsAndCatchesUp) {
  SpawnLoop(kColumn);
  LuaRoutine(R"(
    list:SetData(numbers(20))
    equal(taken(), "0 1 2 3 4 5")
    for _, row in ipairs { { 199, "" }, { 200, "6" }, { 101, "0" }, { 600, "6 7 8 9 10" } } do
      content.anchoredPosition = { x = 0, y = row[1] }
      Routine.WaitFrames(8)
      equal(taken(), row[2])
    end
    local node = list:GetBaseNodeByIndex(6)
    near(node.m_trans.position - find "View".position, { x = 0, y = 200 })
    equal(node.m_loopScrollView, list)
  )");
}

// Two rows by three columns plus one buffer column make 8 cells. Index 90000 is in column 45000,
// and the ring begins one column earlier at 44999 * 2 = 89998; exactly 8 calls show that the
// columns between are not visited on this long jump. Targets outside the data are clamped to the
// last or first item. A callback that swaps the data during a move must win: the list ends on its
// single new item, not on index 40.
TEST_F(ListsTest, MovingToAnIndexSettlesTheLoop) {
  SpawnLoop(R"("m_direction": "Horizontal", "m_page": [2, 3], "m_cellRect": [200, 250])");
  Lua(R"(
    list:SetData(numbers(100001), 30)
    equal(held(), "28 29 30 31 32 33 34 35")
    taken()
    list:MoveToIndex(90000)
    equal({ held(), #calls }, { "89998 89999 90000 90001 90002 90003 90004 90005", 8 })
    list:MoveToIndex(1e9)
    assert(list:GetBaseNodeByIndex(100000))
    list:MoveToIndex(-5)
    equal(held(), "0 1 2 3 4 5 6 7")
    raises("above 0", function() list.m_cellRect = { x = 0, y = 1 } end)

    list.OnDataChange:AddListener(function(node) if node.data == 9 then list:SetData { "only" } end end)
    list:MoveToIndex(40)
    equal({ held(), list.m_currentIndex }, { "0", 0 })
  )");
}

// Four lines of 100 fit into 500, so the list is centred, cannot be dragged and is pulled back
// when displaced. A hold of 0.5 seconds is a plain click, while 0.9 seconds also reports the press
// and its release, both before the click. `taken()` at the top of each round discards earlier
// notes.
TEST_F(ListsTest, ALoopThatFitsIsPinnedAndCentredAndReportsPresses) {
  SpawnLoop(std::string(kColumn) + R"(, "needCenter": true, "needItemEvent": true)");
  LuaRoutine(R"(
    list:SetData(numbers(4))
    for index, y in pairs { [0] = -50, 50, -150, 150 } do equal(list:GetBaseNodeByIndex(index).m_trans.anchoredPosition.y, y) end
    content.localPosition = { x = 0, y = 77 }
    Routine.WaitFrames(2)
    assert(content.localPosition.y < 77 and not list.canDrag)
    list.allowDrag = true
    list:SetData(numbers(4))
    Routine.WaitFrames(30)

    list.OnItemClick = function(node) note("click", node.index) end
    list.OnItemPress = function(node, down) note(down and "held" or "released", node.index) end
    for seconds, expected in pairs { [0.5] = "click:1", [0.9] = "held:1 released:1 click:1" } do
      taken()
      drag(list:GetBaseNodeByIndex(1), { x = 0, y = 0 }, 1, true)
      Routine.WaitSeconds(seconds)
      lift()
      equal(taken(), expected)
    end
  )");
}

// Destroying only the node component leaves the cell object in the ring. Item 2 is then missing
// from the callbacks but still counted by `held`, and scrolling must keep the cells in step around
// it.
TEST_F(ListsTest, ACellWhoseNodeWasTakenOffIsStillPlaced) {
  SpawnLoop(kColumn);
  LuaRoutine(R"(
    list:SetData(numbers(20))
    list:GetBaseNodeByIndex(2):DestroyNow()
    taken()
    list:SetData(numbers(20))
    equal({ taken(), held() }, { "0 1 3 4 5", "0 1 2 3 4 5" })
    content.anchoredPosition = { x = 0, y = 900 }
    Routine.WaitFrames(10)
    equal(held(), "8 9 10 11 12 13")
  )");
}

// The page size is read when data is set, so the fraction 2.5 raises there and not while the
// canvas is spawned.
TEST_F(ListsTest, AFractionalLineIsRefused) {
  SpawnLoop(R"("m_direction": "Vertical", "m_page": [5, 2.5], "m_cellRect": [100, 100])");
  Lua("raises('number format', list.SetData, list, numbers(3))");
}

// All eight children are reported by `SetAmount(3)`, though child 3 ends up inactive. The later
// additions bring the amount to 3 + 6 + 1 = 10. Dragging to the end moves two children on to items
// 8 and 9, the last at -(9 * 100 + 50) = -950, and dragging back returns them as 1 and 0. The
// content length follows, 1000 and then 800.
TEST_F(ListsTest, ChildrenWrapPastTheirMarkersToBothEnds) {
  std::string cells = R"({"transform": {"sizeDelta": [1, 1]}})";
  for (int i = 1; i < 8; ++i) cells += R"(, {"transform": {"sizeDelta": [1, 1]}})";
  SpawnView(
      "",
      R"({"type": "Engine.UI.GridLayoutGroup", "cellSize": [600, 100]}, {"type": "UIWrapContent", "m_scrollRect": "View"})",
      cells);
  LuaRoutine(R"(
    local wrap, ends = content:GetComponent(UIWrapContent), {}
    wrap.updateChildrenCallback = function(index, child, kind) note(child.name, kind) end
    wrap.OnDragFinsh = function(which, count) ends[which] = count end
    wrap:SetAmount(3)
    equal({ #calls, content.sizeDelta.y, content:GetChild(3).sceneObject.active }, { 8, 300, false })
    wrap:AddCount(6)
    taken()
    wrap:AddCount(1)
    drag(find "View", { x = 0, y = 560 }, 28)
    equal({ taken(), content.sizeDelta.y, ends[2] }, { "8:1 9:1", 1000, 10 })
    near(content:GetChild(7).anchoredPosition, { y = -950 })
    Routine.WaitFrames(40)
    drag(find "View", { x = 0, y = -600 }, 30)
    equal({ taken(), content.sizeDelta.y, ends[1] }, { "1:2 0:2", 800, 8 })
  )");
}

// Filling is put off to a later frame, so the first of two `SetData` calls never reaches a
// callback. Starting 50 down with a gap of 10 after each item, the tops are -50, -50 - 80 - 10 =
// -140 and -140 - 320 - 10 = -470, and the length is 540. That exceeds the 500 of the view, so
// scrolling is on. The child count includes the template. A callback that empties the list in the
// middle of a fill must leave only the template.
TEST_F(ListsTest, ASimpleListIsFilledThenStackedAndReplaced) {
  SpawnView(
      R"(, {"type": "SimpleScrollView", "padding": [0, 10]})", "",
      R"({"transform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, -50]}, "components": [
              {"type": "SimpleItemBase"}, {"type": "Engine.UI.LayoutElement"}, {"type": "Engine.UI.ContentSizeFitter", "verticalFit": "PreferredSize"}]})");
  LuaRoutine(R"(
    local list = find("View", require "SimpleScrollView")
    list.OnItemDataChange = function(item)
      note(item.itemName)
      item:GetComponent "Engine.UI.LayoutElement".preferredHeight = item.data
    end
    list:SetData { 1, 2, 3, 4 }
    list:SetData { 80, 320, 60 }
    equal(taken(), "")
    Routine.WaitFrames(3)
    equal({ taken(), content.childCount, content.sizeDelta.y, list.scrollRect.vertical }, { "item0 item1 item2", 4, 540, true })
    for index, y in pairs { [0] = -50, -140, -470 } do equal(content:Find("item" .. index).anchoredPosition.y, y) end

    list.OnItemDataChange = function() list:SetData {} end
    list:SetData { 1, 2 }
    Routine.WaitFrames(4)
    equal({ content.childCount, content.sizeDelta.y, list.scrollRect.vertical }, { 1, 50, false })
  )");
}

// A drag of 200 in 10 steps moves the tile by 180, one step of 20 less than the pointer. The glide
// then decays by a factor, 1000 to about 135 in 61 frames, and must finally reach exactly zero
// instead of shrinking for ever.
TEST_F(ListsTest, AnElementIsDraggedAndGlides) {
  SpawnCanvas(
      R"({"name": "Tile", "components": [{"type": "Engine.UI.Image"}, {"type": "ScrollMove", "m_Inertia": true}]})");
  LuaRoutine(R"(
    local tile = find("Tile", LuaBridge.ScrollMove)
    Routine.WaitFrames(2)
    drag(tile, { x = 200, y = 0 }, 10, true)
    near(tile.viewRect.anchoredPosition, { x = 180, y = 0 })
    lift()
    assert(tile.velocity.x > 500)
    tile.velocity = { x = 0, y = 1000 }
    Routine.WaitFrames(61)
    near(tile.velocity, { y = 135 }, 6)
    Routine.WaitSeconds(3)
    equal(tile.velocity.y, 0)
  )");
}

// Five pages put the stops 0.25 apart. A nudge of 0.005 changes nothing and is not pulled back.
// From 0.75, a move of 0.1 goes on to 1 although 0.75 is still the nearest stop, so direction
// decides. Autoplay wraps from `endPage` 4 to `startPage` 2 and brings the last child to the
// front. The extra half second keeps the readings clear of the three second changes.
TEST_F(ListsTest, TheCarouselSnapsAdvancesAndRotates) {
  SpawnCanvas(
      R"({"name": "Pages", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "components": [{"type": "Engine.UI.Scrollbar"},
    {"type": "ScrollViewPage", "m_Scrollbar": "Pages", "ItemList": ["Pages/A", "Pages/B", "Pages/C"], "currentPage": 3,
     "countPage": 5, "startPage": 2, "endPage": 4, "intervalTime": 3}]})");
  LuaRoutine(R"(
    local pages = find("Pages", ScrollViewPage)
    local bar = pages.m_Scrollbar
    Routine.WaitFrames()
    for _, row in ipairs { { -0.005, 3, 0.495 }, { 0.2, 4, 0.75 }, { 0.1, 5, 1 }, { -0.1, 4, 0.75 } } do
      pages:OnPointerDown()
      bar.value = bar.value + row[1]
      pages:OnPointerUp()
      Routine.WaitSeconds(1)
      near({ pages.currentPage, bar.value }, { row[2], row[3] })
    end
    pages.currentPage, bar.value, pages.autoPlay = 1, 0, true
    Routine.WaitSeconds(0.5)
    for _ = 1, 4 do
      Routine.WaitSeconds(3)
      note(pages.currentPage, pages.transform:GetChild(0).name)
    end
    equal(taken(), "2:A 3:A 4:A 2:C")
  )");
}

// One pointer movement feeds both views, each along its own axis. As with a single element, the
// first of the ten steps does not count: 180 of 200 across and 90 of 100 along.
TEST_F(ListsTest, AnInnerViewDragsTheOuterOneToo) {
  SpawnCanvas(
      R"({"name": "Outer", "components": [{"type": "ScrollRectPf1", "content": "Outer/Inner", "vertical": false, "movementType": 0}],
    "children": [{"name": "Inner", "children": [{"name": "Content", "transform": {"sizeDelta": [9, 9]}}], "components": [
      {"type": "Engine.UI.Image"}, {"type": "ScrollRectPf", "content": "Outer/Inner/Content", "horizontal": false, "movementType": 0}]}]})");
  LuaRoutine(R"(
    Routine.WaitFrames(2)
    drag(find "Outer", { x = 200, y = 100 }, 10, true)
    near(find "Outer/Inner".anchoredPosition, { x = 180, y = 0 })
    near(find "Outer/Inner/Content".anchoredPosition, { x = 0, y = 90 })
  )");
}

}  // namespace
}  // namespace parlour
