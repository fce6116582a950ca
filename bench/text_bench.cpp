/*
 * Changes some of 500 texts in every frame and counts the meshes rebuilt. Changing one is set
 * against changing all, which shows whether the unchanged texts cost anything.
 */
#include "figures.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_system.h"
#include "platform/gui/rebuild_queue.h"
#include "platform/gui/text/text.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

/// A frame in which so many of 500 texts change.
void ChangingTexts(benchmark::State& state) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  const CanvasSystem canvases(world);
  Transform& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().GetTransform();
  std::vector<Text*> texts;
  for (int i = 0; i < 500; ++i) {
    texts.emplace_back(&SceneObject::Create("Score", &canvas).AddComponent<Text>())->SetText("得分 0123456789");
  }
  // All 500 meshes are first built here, before the count starts, so the counter shows only what
  // the changes cause.
  world.Step();

  const uint64_t meshesBefore = RebuildQueue::Rebuilt().meshes;
  int score = 0;
  for (auto _ : state) {
    // The score rises with every text set, so no text is ever given the string it already shows.
    for (Text* text : std::span(texts).first(state.range())) text->SetText(fmt::format("得分 {}", ++score));
    world.Step();
  }
  // The average per frame is reported: with one changed text, a bound of 1 means that only its own
  // mesh is rebuilt.
  state.counters["meshes"] = {static_cast<double>(RebuildQueue::Rebuilt().meshes - meshesBefore),
                              benchmark::Counter::kAvgIterations};
}
BENCHMARK(ChangingTexts)->Arg(1)->Arg(500);

const Figure kMeshes("meshes rebuilt when one text among 500 changes", "ChangingTexts/1:meshes", 1);
// One text is a 500th of the work, or 0.002; the bound of 0.01 leaves the rest for what a frame
// costs anyway.
const Figure kTime("a frame that changes one text among 500, to one that changes all", "ChangingTexts/1", 0.01,
                   "ChangingTexts/500");

}  // namespace
}  // namespace parlour
