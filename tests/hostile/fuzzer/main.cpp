// libFuzzer's way in. The variable PARLOUR_FUZZ_TARGET names the reader to feed.

#include <algorithm>
#include <cstdlib>

#include "hostile/targets/fuzz_targets.h"
#include "platform/gui/canvas_system.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "player/catalog.h"

namespace parlour {
namespace {

// What the readers need around them, built once. The members are made in order, so the target is
// looked up before the world exists, and the clock comes before the world that uses it.
struct Fuzzing {
  static const FuzzTarget& ChosenTarget() {
    const char* name = std::getenv("PARLOUR_FUZZ_TARGET");
    const auto found = std::ranges::find(FuzzTargets(), name ? name : "", &FuzzTarget::name);
    if (found == FuzzTargets().end()) throw Error("PARLOUR_FUZZ_TARGET names no target");
    return *found;
  }

  Fuzzing() { FillCatalog(); }

  const FuzzTarget& target = ChosenTarget();
  ManualClock clock;
  World world{clock, 1.0 / 60};
  CanvasSystem canvases{world};
};

}  // namespace
}  // namespace parlour

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made at the first input and deliberately never deleted, so nothing is torn down at exit.
  static const auto& fuzzing = *new parlour::Fuzzing;
  parlour::Feed(fuzzing.target, {reinterpret_cast<const char*>(data), size});
  return 0;
}
