#pragma once

#include "client/game/map_data.h"

namespace parlour {

/// Holds the map grid in use, for the whole process, and searches it.
class PathFind {
  PARLOUR_STATIC_CLASS(PathFind, "PathFind");

  /// Builds the default grid, unless one is held.
  static void Init();
  /// Reads "MapData" in the persistent data folder.
  static void LoadMapData();
  /// A missing file changes nothing; an unreadable one is logged and changes nothing.
  static void LoadMapFile(const std::string& path);

  /// From (row x1, column y1) to (row x2, column y2): the cells after the start, or nothing when there is no way.
  /// It heads for the target, and so does not always find the cheapest way.
  static std::optional<std::vector<Ref<Crd>>> FindPath(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);

  /// Throws when none is held.
  static MapData& HeldGrid();

  static inline Ref<MapData> mapData;
  // The default grid.
  static inline uint8_t Row = 43;
  static inline uint8_t Col = 58;
  static inline Vector2 Origin{0};
  static inline double Angle = 0.4636476090008061;
  static inline float HalfHigh = 28;
};

}  // namespace parlour
