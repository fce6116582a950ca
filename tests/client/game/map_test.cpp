/*
 * Checks the map grid: its path search, its stream format and the editor that saves it. The grid
 * under test is held in the static `PathFind::mapData`, which the fixture clears after every test,
 * and files go to a scratch folder. A plain search over lists is the reference for the fast one,
 * and a stream built by hand stands for input that the writer here does not produce.
 */
#include <random>

#include "base/bytes.h"
#include "base/files.h"
#include "client/game/map_file.h"
#include "client/game/path_find.h"
#include "platform/device/application.h"
#include "support/scratch_folder.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class MapTest : public UiTest {
 protected:
  MapTest() { Application::SetFolders(folder.Path(), folder.Path()); }
  // The grid is static and would outlive the test; the search test, for one, expects an error
  // while there is no grid.
  ~MapTest() override { PathFind::mapData = nullptr; }

  void Load(std::string_view bytes) {
    folder.Write("MapData", bytes);
    PathFind::LoadMapData();
  }

  const ScratchFolder folder;
};

/// The search in its plainest form, with lists that are scanned.
bool SearchByLists(Crd& start, Crd& target) {
  std::vector<Crd*> open{&start}, closed;
  while (!open.empty()) {
    // Among equal cells the first in the list wins, that is the one opened earliest. The fast
    // search has to break ties in the same way, because the cells are compared afterwards.
    Crd* current =
        *std::ranges::min_element(open, {}, [](Crd* cell) { return std::pair(cell->totalCost, cell->nextCost); });
    closed.push_back(current);
    std::erase(open, current);
    if (current == &target) return true;
    for (Crd* cell : current->GetNeighbors()) {
      const int cost = current->curCost + current->GetDistance(*cell);
      const bool isOpen = std::ranges::count(open, cell);
      // This test covers neighbours alone, so a search may start from a blocked cell but cannot
      // enter one.
      if (!cell->Enable || std::ranges::count(closed, cell) || (isOpen && cost >= cell->curCost)) continue;
      cell->curCost = cost;
      cell->Connection = current;
      if (isOpen) continue;
      cell->nextCost = cell->GetDistance(target);
      open.push_back(cell);
    }
  }
  return false;
}

TEST_F(MapTest, ScriptsSearchTheDefaultGrid) {
  // The grid has 43 rows of 58 columns, so column 58 of row 0 is the first cell of row 1. The
  // distance 62 is three diagonal steps of 14 and two straight ones of 10. A path leaves out its
  // start: from column 0 to 5 it has five cells, and from a cell to itself none.
  Lua(R"(
    raises("no map grid", PathFind.FindPath, 0, 0, 0, 1)
    PathFind.Init()
    local map = PathFind.mapData
    near(map:GetCrd(42, 0), { posX = 2352, posY = -1176 }) near(map:GetCrd(0, 58), { row = 1, col = 0 })
    equal({ #map:GetCrd(0, 0):GetNeighbors(), map:GetCrd(0, 0):GetDistance(map:GetCrd(3, 5)) }, { 3, 62 })
    assert(map:GetCrd(1, 1):GetEnables()[4] == map:GetCrd(1, 1))
    local path = PathFind.FindPath(0, 0, 0, 5)
    equal({ #path, path[0].col, path[4].col, #PathFind.FindPath(3, 3, 3, 3) }, { 5, 1, 5, 0 })
    map:GetCrd(0, 5).Enable = false
    equal({ #PathFind.FindPath(0, 5, 0, 0), PathFind.FindPath(0, 0, 0, 5) }, { 5 })
    raises("out of range", PathFind.FindPath, 43, 0, 0, 0)
  )");
}

TEST_F(MapTest, TheSearchLeavesEveryCellAsAScanOfListsWould) {
  // The fixed seed gives the same grids on every run, so a failure can be repeated.
  std::mt19937 random(3);
  const auto any = [&](int count) { return static_cast<uint8_t>(random() % count); };
  for (int round = 0; round < 40; ++round) {
    const auto fast = New<MapData>(12, 15, Vector2(0), 0.5, 28);
    // About six cells in ten are open. `totalCost` is drawn from one, two or three values by
    // turns, so some rounds have nothing but ties in it and others mix ties with differences.
    for (const Ref<Crd>& cell : fast->crdList) cell->Enable = any(10) > 3, cell->totalCost = any(1 + round % 3);
    // Writing and reading the grid gives a second one with equal content but cells of its own.
    const auto plain = ReadMapStream(WriteMapStream(*fast));
    PathFind::mapData = fast;
    // Five searches share a grid, so the costs and connections that one leaves behind are there
    // when the next begins.
    for (int search = 0; search < 5; ++search) {
      const uint8_t row1 = any(12), col1 = any(15), row2 = any(12), col2 = any(15);
      PathFind::mapData = plain;
      const bool found = SearchByLists(*plain->GetCrd(row1, col1), *plain->GetCrd(row2, col2));
      PathFind::mapData = fast;
      ASSERT_EQ(PathFind::FindPath(row1, col1, row2, col2).has_value(), found);
      // Comparing the streams compares the stored members of all cells at once. The comparison
      // stands inside `ASSERT_TRUE` so that a failure does not print the bytes.
      ASSERT_TRUE(WriteMapStream(*fast) == WriteMapStream(*plain));
    }
  }
}

/// A map of 1 x 3 cells in forms that our own writer does not use: the array and its cell inline, a run of nulls,
/// the members of the cell in another order, and a cell connected to itself.
std::string ForeignStream(std::string_view rootClass = "MapData", int32_t cellId = 4) {
  const auto number = [](auto value) {
    std::string bytes;
    return AppendNumber(bytes, value), bytes;
  };
  const auto texts = [](std::initializer_list<std::string_view> list) {
    std::string bytes;
    for (const std::string_view text : list) bytes += static_cast<char>(text.size()) + std::string(text);
    return bytes;
  };
  const std::string library = number(2);
  // `cellId` names the object that the cell is connected to. The cell's own id is 4, so the
  // default connects it to itself; 1 is the map, 3 the array, and 99 is not in the stream.
  const std::string cell =
      "\3" + number(4) + texts({"Crd"}) + number(9) +
      texts({"Connection", "row", "col", "posX", "posY", "Enable", "totalCost", "curCost", "nextCost"}) + library +
      "\x09" + number(cellId) + "\0\2"s + number(1.5f) + number(2.5f) + "\0"s + number(7) + number(8) + number(9);
  // Literals that hold a zero byte need the `s` suffix, since a plain C string would end at that
  // byte.
  return "\0"s + number(1) + number(-1) + number(1) + number(0) + "\x0C" + library + texts({"Any"}) + "\5" + number(1) +
         texts({rootClass}) + number(6) + texts({"crdList", "row", "col", "originX", "originY", "gridangle"}) +
         "\4\0\0\0\0\0"s + texts({"Crd[]"}) + library + "\2\2\x0B\x0B\6" + library + "\7" + number(3) + "\0"s +
         number(1) + number(3) + "\4" + texts({"Crd"}) + library + "\x0D\2" + cell + "\1\3" + number(0.0f) +
         number(-4.0f) + number(0.25) + "\x0B";
}

TEST_F(MapTest, AnyFormOfTheStreamIsRead) {
  Load(ForeignStream());
  EXPECT_THAT(log.TakeMessages(), ElementsAre("地图数据读取成功"));
  Lua(R"(
    local map = PathFind.mapData
    local cell = map:GetCrd(0, 2)
    equal({ map.originY, map.gridangle, cell.posY, cell.Enable, cell.totalCost, cell.nextCost, map:GetCrd(0, 1) }, { -4, 0.25, 2.5, false, 7, 9 })
    assert(cell.Connection == cell)
  )");
  Load(ForeignStream("Other"));
  EXPECT_FALSE(PathFind::mapData);

  // With three columns, row 1 column 0 is cell 3, the last of the four kept, and row 1 column 1
  // would be cell 4, which is out of range.
  const auto shorter = New<MapData>(2, 3, Vector2(0), 0.5, 28);
  shorter->crdList.resize(4);
  Load(WriteMapStream(*shorter));
  Lua(R"(
    local map = PathFind.mapData
    equal({ #map.crdList, map:GetCrd(0, 3).row, map:GetCrd(1, 0).col }, { 4, 1, 0 })
    raises("out of range", map.GetCrd, map, 1, 1)
    raises("out of range", PathFind.FindPath, 0, 0, 1, 0)
  )");
}

TEST_F(MapTest, ABadStreamIsLoggedAndTheGridStays) {
  PathFind::Init();
  const auto held = PathFind::mapData;
  const std::string whole = ForeignStream();
  std::vector<std::string> streams{ForeignStream("MapData", 1),
                                   ForeignStream("MapData", 3),
                                   ForeignStream("MapData", 99),
                                   whole.substr(0, 17) + "\x10\1\0\0\0\xFF\xFF\xFF\x7F\x0E\xFF\xFF\xFF\x7F\x0B"s,
                                   whole + std::string(kMaxMapStreamSize, '\0'),
                                   whole.substr(0, 17)};
  // This has to come before the next loop, whose `push_back` would make `back()` another stream.
  for (int32_t id = 1; id < 100'000; ++id)
    streams.back() += '\x10', AppendNumber(streams.back(), id), AppendNumber(streams.back(), 1);
  // Every proper beginning of a good stream must fail, from the empty one to the one that lacks a
  // single byte.
  for (size_t size = 0; size < whole.size(); ++size) streams.push_back(whole.substr(0, size));
  for (const std::string& stream : streams) {
    Load(stream);
    ASSERT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("cannot be read")));
    ASSERT_TRUE(PathFind::mapData == held);
  }
}

TEST_F(MapTest, TheEditorBlocksCellsAndSavesThem) {
  OpenBundle("resources", {{"Grid.template.json",
                            R"({"transform": {"sizeDelta": [9, 9]}, "components": [{"type": "GridData"}], "children": [
    {"components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}, {"components": [{"type": "Engine.UI.Text"}]}]})"}});
  SpawnCanvas(R"({"name": "MapZero", "components": [{"type": "testdebug"}]})");
  // Switching a cell's object off blocks it, and switching it on again opens it, so only row 1
  // column 2 stays blocked: cell 1 * 3 + 2 = 5, the last of six. The row and column counts are set
  // back at the end because they are shared like the grid.
  LuaRoutine(R"(
    PathFind.Row, PathFind.Col = 2, 3
    press "Q"
    near(find "MapZero/1|2".anchoredPosition, { x = 168, y = 28 })
    for _, active in ipairs { false, true } do find "MapZero/0|1".sceneObject:SetActive(active) end
    find "MapZero/1|2".sceneObject:SetActive(false)
    equal(find "MapZero/1|2":GetChild(0):GetComponent(Engine.UI.Image).color, Engine.Color.black)
    press "E"
    PathFind.Row, PathFind.Col = 43, 58
  )");
  std::string walkable;
  for (const Ref<Crd>& cell : ReadMapStream(ReadFile(folder / "Resources/MapData"))->crdList)
    walkable += cell->Enable ? '.' : '#';
  EXPECT_EQ(walkable, ".....#");
}

}  // namespace
}  // namespace parlour
