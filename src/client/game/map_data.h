#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// One cell of the map grid. It also carries the state of the last search that reached it.
class Crd final : public Object {
  PARLOUR_CLASS(Crd, Object, "Crd");

  Crd(uint8_t row, uint8_t col, Vector2 pos) : row(row), col(col), posX(pos.x), posY(pos.y) {}

  /// The cells around it in the held grid, row by row, blocked ones included.
  std::vector<Crd*> GetNeighbors() const;
  /// The walkable ones among those and itself.
  std::vector<Crd*> GetEnables() const;
  /// 10 for a straight step, 14 for a diagonal one.
  int GetDistance(const Crd& tarcrd) const;

  uint8_t row;
  uint8_t col;
  float posX;
  float posY;
  /// Walkable.
  bool Enable = true;
  /// Goes before the distance when the search picks its next cell. Only map files and scripts set it.
  int totalCost = 0;
  int curCost = 0;
  int nextCost = 0;
  Ref<Crd> Connection;

 private:
  friend class PathSearch;
  uint64_t _openedInSearch = 0;
  bool _closed = false;
};

/// A grid of diamond-shaped cells.
class MapData final : public Object {
  PARLOUR_CLASS(MapData, Object, "MapData");

  MapData() = default;
  MapData(uint8_t row, uint8_t col, Vector2 origin, double gridangle, float halfhigh);
  ~MapData() override;

  /// Only the index in `crdList` is checked: a column beyond the last lands in a later row.
  const Ref<Crd>& GetCrd(uint8_t r, uint8_t c) const { return crdList[CheckIndex(r * col + c, crdList.size())]; }

  /// Visits the cells of the 3 x 3 block around `center` that lie inside the grid, row by row.
  template <class Visit>
  void ForEachAround(const Crd& center, bool withCenter, Visit visit) const {
    for (int r = std::max(center.row - 1, 0); r <= std::min(center.row + 1, row - 1); ++r) {
      for (int c = std::max(center.col - 1, 0); c <= std::min(center.col + 1, col - 1); ++c) {
        if (withCenter || r != center.row || c != center.col)
          visit(*GetCrd(static_cast<uint8_t>(r), static_cast<uint8_t>(c)));
      }
    }
  }

  /// Row by row.
  std::vector<Ref<Crd>> crdList;
  uint8_t row = 0;
  uint8_t col = 0;
  float originX = 0;
  float originY = 0;
  /// In radians.
  double gridangle = 0;
};

}  // namespace parlour
