/*
 * Times one erase press on a square layer, at two texture sizes. Before each press the erased
 * patch is made opaque again, so all steps have equal work. The disc has the same radius on both
 * layers, so their ratio shows how far the cost of a step depends on the size of the whole
 * texture.
 */
#include <GLES3/gl3.h>

#include "client/ui/erase_handler.h"
#include "figures.h"
#include "platform/device/window.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

void EraseStep(benchmark::State& state) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  const Window window("Benchmark", 750, 1334, true);
  const int side = static_cast<int>(state.range());
  SceneObject& layer = SceneObject::Create("Layer");
  layer.AddComponent<RawImage>().SetTexture(New<Texture2D>(Bitmap(side, side, {200, 200, 200, 255})));
  EraseHandler& eraser = layer.AddComponent<EraseHandler>();
  // No erased share can reach infinity, so the layer never counts as finished, however many steps
  // run.
  eraser.finishPercent = INFINITY;
  eraser.mainCamera = &SceneObject::Create("Camera").AddComponent<Camera>();
  eraser.mainCamera->orthographic = true;
  const auto press = New<PointerEventData>();
  // This is the middle of the 750x1334 window, to match the patch restored around the texture's
  // middle.
  press->position = {375, 667};
  world.Step();
  eraser.OnPointerDown(*press);

  // Every step has the whole disc to erase.
  const int across = 2 * eraser.brushRadius + 1;
  const std::vector<uint8_t> opaque(size_t{4} * across * across, 255);
  for ([[maybe_unused]] auto _ : state) {
    // The square around the disc is 2r + 1 pixels wide: a radius of 10 would give 21, from side /
    // 2 - 10 to side / 2 + 10. The restoring is part of the timed step.
    eraser.eraseTexture->SetBytes({side / 2 - eraser.brushRadius, side / 2 - eraser.brushRadius, across, across},
                                  opaque);
    eraser.OnPointerDown(*press);
    glFinish();
  }
  world.Quit();
}
BENCHMARK(EraseStep)->Arg(256)->Arg(1024);

// The larger layer has 16 times the pixels, so a step that went through all of them would far
// exceed 1.5.
const Figure kFigures[] = {
    {"an erase step on a layer of 1024x1024, to one on 256x256", "EraseStep/1024", 1.5, "EraseStep/256"},
};

}  // namespace
}  // namespace parlour
