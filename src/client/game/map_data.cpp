/*
 * Lays out the diamond grid, measures distances between its cells and lists the cells around one.
 * A cell does not know its map, so the neighbour queries go to the grid that PathFind holds and
 * read the cell's row and column against that one. Cells are linked to each other through counted
 * references, which the grid undoes when it is destroyed.
 */
#include "client/game/map_data.h"

#include "client/game/path_find.h"

namespace parlour {

void Crd::Describe(TypeBuilder<Crd, Object>& type) {
  type.Constructor<uint8_t, uint8_t, Vector2>()
      .Names("row, col, pos")
      .Field("row", &Crd::row, kScript)
      .Field("col", &Crd::col, kScript)
      .Field("posX", &Crd::posX, kScript)
      .Field("posY", &Crd::posY, kScript)
      .Field("Enable", &Crd::Enable, kScript)
      .Field("totalCost", &Crd::totalCost, kScript)
      .Field("curCost", &Crd::curCost, kScript)
      .Field("nextCost", &Crd::nextCost, kScript)
      .Field("Connection", &Crd::Connection, kScript)
      .Method("GetNeighbors", &Crd::GetNeighbors)
      .Method("GetEnables", &Crd::GetEnables)
      .Method("GetDistance", &Crd::GetDistance)
      .Names("tarcrd");
}

std::vector<Crd*> Crd::GetNeighbors() const {
  std::vector<Crd*> cells;
  PathFind::HeldGrid().ForEachAround(*this, false, [&](Crd& cell) { cells.push_back(&cell); });
  return cells;
}

std::vector<Crd*> Crd::GetEnables() const {
  std::vector<Crd*> cells;
  PathFind::HeldGrid().ForEachAround(*this, true, [&](Crd& cell) {
    if (cell.Enable) cells.push_back(&cell);
  });
  return cells;
}

int Crd::GetDistance(const Crd& tarcrd) const {
  const int rows = std::abs(row - tarcrd.row);
  const int columns = std::abs(col - tarcrd.col);
  const int diagonal = std::min(rows, columns);
  // As many diagonal steps as the shorter side allows, then straight ones: 3 rows and 2 columns
  // apart give 2 diagonals and 1 straight step, 14 * 2 + 10 = 38.
  return 14 * diagonal + 10 * (rows + columns - 2 * diagonal);
}

void MapData::Describe(TypeBuilder<MapData, Object>& type) {
  type.Constructor<uint8_t, uint8_t, Vector2, double, float>()
      .Names("row, col, origin, gridangle, halfhigh")
      .Field("crdList", &MapData::crdList, kScript)
      .Field("row", &MapData::row, kScript)
      .Field("col", &MapData::col, kScript)
      .Field("originX", &MapData::originX, kScript)
      .Field("originY", &MapData::originY, kScript)
      .Field("gridangle", &MapData::gridangle, kScript)
      .Method("GetCrd", &MapData::GetCrd)
      .Names("r, c");
}

MapData::MapData(uint8_t row, uint8_t col, Vector2 origin, double gridangle, float halfhigh)
    : row(row), col(col), originX(origin.x), originY(origin.y), gridangle(gridangle) {
  const auto sine = static_cast<float>(std::sin(gridangle));
  const auto cosine = static_cast<float>(std::cos(gridangle));
  // The edge of a diamond whose half height is halfhigh. The sine of gridangle must not be zero.
  const float side = halfhigh / sine;
  crdList.reserve(size_t{row} * col);
  for (uint8_t r = 0; r < row; ++r) {
    for (uint8_t c = 0; c < col; ++c) {
      // A step along a row goes right and up by halfhigh, and one to the next row right and down.
      // With halfhigh 10 and a sine of 0.5 the side is 20, and cell (1, 2) lies 10 above the
      // origin.
      const Vector2 position(originX + side * static_cast<float>(r + c) * cosine,
                             originY + side * static_cast<float>(c - r) * sine);
      crdList.push_back(New<Crd>(r, c, position));
    }
  }
}

// Searches in opposite directions leave cells that hold each other.
MapData::~MapData() {
  for (const Ref<Crd>& cell : crdList) {
    // Each link is emptied as it is followed, so a ring ends when the walk returns to its first
    // cell, and a long chain is released without nested destructor calls.
    for (Ref<Crd> next = cell; next;) next = std::exchange(next->Connection, nullptr);
  }
}

}  // namespace parlour
