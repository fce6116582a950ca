/*
 * Times a path search that must fail, on the default grid and on one of 255x255. The map is static
 * state of PathFind, so each run installs its own and removes it again.
 */
#include "client/game/path_find.h"
#include "figures.h"

namespace parlour {
namespace {

void UnreachableTarget(benchmark::State& state) {
  // Rows and columns are single bytes here, so 255 is the largest side that can be tried.
  const auto rows = static_cast<uint8_t>(state.range(0));
  const auto columns = static_cast<uint8_t>(state.range(1));
  PathFind::mapData = New<MapData>(rows, columns, PathFind::Origin, PathFind::Angle, PathFind::HalfHigh);
  PathFind::mapData->crdList.back()->Enable = false;
  for (auto _ : state) benchmark::DoNotOptimize(PathFind::FindPath(0, 0, rows - 1, columns - 1));
  // The static reference is dropped before Collect, or the map would still be in use and outlive
  // the run.
  PathFind::mapData = nullptr;
  Object::Collect();
}
BENCHMARK(UnreachableTarget)->Args({43, 58})->Args({255, 255});

// The large grid has 65,025 cells against 2,494, about 26 times as many; a search quadratic in
// cells would take some 680 times as long.
const Figure kSearch("an unreachable target on 255x255 cells, to one on the default grid", "UnreachableTarget/255/255",
                     60, "UnreachableTarget/43/58");

}  // namespace
}  // namespace parlour
