/*
 * Holds the map grid and searches it for a way between two cells. FindPath runs one PathSearch:
 * Run opens cells from the start until the target is taken from the heap, and WalkBack then
 * follows the Connection links from the target. Costs and links are written into the grid's own
 * cells, so a later search overwrites them, and WalkBack has a meaning just after a Run that
 * returned true.
 */
#include "client/game/path_find.h"

#include <algorithm>
#include <queue>

#include "base/files.h"
#include "base/log.h"
#include "client/game/map_file.h"
#include "platform/device/application.h"

namespace parlour {

/// One search. A cell's keys do not change while it is open, so a heap that breaks ties by the order of arrival picks
/// exactly the cell that a scan of the open list would.
class PathSearch {
 public:
  PathSearch(const MapData& grid, Crd& start, Crd& target) : _grid(grid), _start(start), _target(target) {}

  bool Run() {
    for (Open(_start); !_open.empty();) {
      Crd& current = *_open.top().cell;
      _open.pop();
      current._closed = true;
      // The search ends when the target is taken out, not when it is first reached. When start and
      // target are the same cell this happens at once, and the path is empty.
      if (&current == &_target) return true;
      _grid.ForEachAround(current, false, [&](Crd& neighbor) { Reach(neighbor, current); });
    }
    return false;
  }

  std::vector<Ref<Crd>> WalkBack() const {
    std::vector<Ref<Crd>> path;
    for (Crd* cell = &_target; cell != &_start; cell = &*cell->Connection) {
      // A way can have no more cells than the grid, 2494 for 43 by 58, so a ring of links ends in
      // an error instead of an endless loop.
      if (std::ssize(path) == ptrdiff_t{_grid.row} * _grid.col) throw Error("the way back does not lead to the start");
      path.emplace_back(cell);
    }
    std::ranges::reverse(path);
    return path;
  }

 private:
  struct Candidate {
    // With std::greater the smallest keys come out first, compared from left to right: {20, 8, 5}
    // goes before {20, 10, 2}.
    bool operator>(const Candidate& other) const { return keys > other.keys; }
    std::array<int, 3> keys;
    Crd* cell;
  };

  void Open(Crd& cell) {
    // The stamp makes flags left by earlier searches void, so the grid needs no clearing between
    // searches.
    cell._openedInSearch = _id;
    cell._closed = false;
    _open.push({{cell.totalCost, cell.nextCost, _arrivals++}, &cell});
  }

  void Reach(Crd& cell, Crd& from) {
    const bool isKnown = cell._openedInSearch == _id;
    // A disabled cell is never entered, so a disabled target has no way to it unless it is also
    // the start.
    if (!cell.Enable || (isKnown && cell._closed)) return;
    // The start's cost is whatever an earlier search or a script left there, so the sum may wrap.
    const auto cost = static_cast<int>(int64_t{from.curCost} + from.GetDistance(cell));
    if (isKnown && cost >= cell.curCost) return;
    cell.curCost = cost;
    if (cell.Connection != &from) cell.Connection = &from;
    // An open cell takes the cheaper cost and the new link but keeps its place in the heap.
    if (isKnown) return;
    // Must be set before Open, which copies it into the keys.
    cell.nextCost = cell.GetDistance(_target);
    Open(cell);
  }

  static inline uint64_t _searches = 0;
  const uint64_t _id = ++_searches;
  const MapData& _grid;
  Crd& _start;
  Crd& _target;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _open;
  int _arrivals = 0;
};

void PathFind::Describe(TypeBuilder<PathFind>& type) {
  type.StaticField("mapData", &mapData)
      .StaticField("Row", &Row)
      .StaticField("Col", &Col)
      .StaticField("Origin", &Origin)
      .StaticField("Angle", &Angle)
      .StaticField("HalfHigh", &HalfHigh)
      .Static("Init", &Init)
      .Static("LoadMapData", &LoadMapData)
      .Static("FindPath", &FindPath)
      .Names("x1, y1, x2, y2");
}

void PathFind::Init() {
  if (mapData) return;
  mapData = New<MapData>(Row, Col, Origin, Angle, HalfHigh);
  Log::Info("地图数据初始化成功");
}

void PathFind::LoadMapData() { LoadMapFile(Application::PersistentDataPath() + "/MapData"); }

void PathFind::LoadMapFile(const std::string& path) {
  if (!FileExists(path)) return;
  try {
    mapData = ReadMapStream(ReadFile(path, kMaxMapStreamSize));
    Log::Info("地图数据读取成功");
  } catch (const Error& error) {
    Log::Error("the map {} cannot be read: {}", path, error.what());
  }
}

std::optional<std::vector<Ref<Crd>>> PathFind::FindPath(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  const MapData& grid = HeldGrid();
  PathSearch search(grid, *grid.GetCrd(x1, y1), *grid.GetCrd(x2, y2));
  return search.Run() ? std::optional(search.WalkBack()) : std::nullopt;
}

MapData& PathFind::HeldGrid() {
  if (!mapData) throw Error("no map grid is held");
  return *mapData;
}

}  // namespace parlour
