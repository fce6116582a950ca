/*
 * Measures whether objects without an update of their own slow down a frame. 100 spinning objects
 * give both runs the same real work, and only the number of idle ones differs.
 */
#include "figures.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

// It overrides nothing, so what it adds to a frame is the cost of merely being in the scene.
class Idle final : public ScriptComponent {};

class Spinning final : public ScriptComponent {
  void Update() override { GetTransform().Rotate({0, 0, 1}); }
};

void Frame(benchmark::State& state) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  for (int i = 0; i < 100; ++i) SceneObject::Create("Spinning").AddComponent<Spinning>();
  for (int i = 0; i < state.range(); ++i) SceneObject::Create("Idle").AddComponent<Idle>();
  // The first steps, in which the new objects start, are left out of the timing.
  for (int i = 0; i < 3; ++i) world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(Frame)->Arg(0)->Arg(10'000);

const Figure kIdle("a frame of 100 updating objects with 10,000 idle ones, to one without", "Frame/10000", 1.05,
                   "Frame/0");

}  // namespace
}  // namespace parlour
