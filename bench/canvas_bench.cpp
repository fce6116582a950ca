/*
 * Times frames of 2,000 quads cut from one atlas, once as canvas images in a stepped world and
 * once as vertices written by hand into a bare buffer. Both ways take their positions from PlaceOf
 * and their atlas cells from CellOf, so the ratio compares equal pictures. A third benchmark steps
 * a screen on which nothing moves and counts the meshes and layouts rebuilt. Each benchmark builds
 * its own Stage, and the figures at the end set bounds on the times and counters.
 */
#include <GLES3/gl3.h>

#include "figures.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_system.h"
#include "platform/gui/image.h"
#include "platform/gui/layout/grid_layout_group.h"
#include "platform/gui/rebuild_queue.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

constexpr int kImageCount = 2000;
constexpr int kCellSize = 32;
// The atlas is 8 x 32 = 256 pixels a side and holds 64 cells, so images 0 and 64 share a cell.
constexpr int kCellsAcross = 8;

struct Stage {
  /// The pictures are finished before the clock is read.
  void Step() {
    // Without glFinish the step could return with drawing still queued, and its cost would fall
    // into a later frame or none.
    world.Step();
    glFinish();
  }

  // The order of these members matters: the world is built on the clock, and both systems on the
  // world, so each must be declared after what it uses. Destruction runs the other way.
  ManualClock clock;
  World world{clock, 1.0 / 60};
  Window window{"Benchmark", 750, 1334, true};
  CanvasSystem canvasSystem{world};
  RenderSystem renderSystem{world};
  Ref<Texture2D> atlas = New<Texture2D>(Bitmap(kCellSize * kCellsAcross, kCellSize* kCellsAcross, {200, 150, 50, 220}));
};

// The column is the remainder by 8 and the row the quotient, wrapped after 8 rows. Image 75 has
// column 3 and row 9 % 8 = 1, so its cell starts at (96, 32).
Rect CellOf(int image) {
  return Rect(image % kCellsAcross * kCellSize, image / kCellsAcross % kCellsAcross * kCellSize, kCellSize, kCellSize);
}

/// The centre of an image, from that of the screen.
Vector2 PlaceOf(int image, int frame) { return {(image * 37 + frame) % 700 - 350, (image * 101 + frame) % 1280 - 640}; }

// Entry i of the result belongs to image i; MovingImages relies on this when it passes the index
// to PlaceOf.
std::vector<RectTransform*> AddImages(Texture2D& atlas) {
  Transform& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().GetTransform();
  std::vector<RectTransform*> rects;
  for (int i = 0; i < kImageCount; ++i) {
    Image& image = SceneObject::Create("Image", &canvas).AddComponent<Image>();
    image.SetSprite(New<Sprite>(atlas, CellOf(i)));
    image.SetNativeSize();
    rects.emplace_back(&image.GetRectTransform())->SetAnchoredPosition(PlaceOf(i, 0));
  }
  return rects;
}

void MovingImages(benchmark::State& state) {
  Stage stage;
  const std::vector<RectTransform*> rects = AddImages(*stage.atlas);
  // The first step, which has every new image to take in, stays out of both the timing and the
  // draw count.
  stage.Step();
  const uint64_t calls = Painter::DrawCalls();
  for (int frame = 0; [[maybe_unused]] auto _ : state) {
    ++frame;
    // Every image moves in every frame, so no position can be carried over from the frame before.
    for (int i = 0; i < kImageCount; ++i) rects[i]->SetAnchoredPosition(PlaceOf(i, frame));
    stage.Step();
  }
  // kAvgIterations divides the total by the number of frames, so the bound of 3 is on draw calls
  // per frame.
  state.counters["draws"] = benchmark::Counter(Painter::DrawCalls() - calls, benchmark::Counter::kAvgIterations);
}
// Wall time decides how long to run, since time spent waiting in glFinish need not show as CPU
// time of this thread.
BENCHMARK(MovingImages)->UseRealTime();

/// The same quads with the same shader, written straight into one buffer, with no scene and no frame loop. The
/// shortcuts are those that the canvas takes for them.
void BareQuads(benchmark::State& state, DrawShortcuts shortcuts) {
  Stage stage;
  std::vector<Vertex> vertices(size_t{kImageCount} * 4);
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < vertices.size(); first += 4) {
    // Two triangles share a diagonal of the quad. Quad 1 starts at vertex 4 and gets 4, 5, 6 and
    // 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  const IndexRange all{0, static_cast<uint32_t>(indices.size())};
  GpuMesh mesh;
  mesh.Upload(vertices, indices);
  // This leaves the program, its uniforms, the sampling, the blending and the buffer bound, as the canvas has them.
  Painter(nullptr).Draw(mesh, all, *New<Material>(), stage.atlas.Get(), Matrix4(1), shortcuts);

  const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Vector2 middle = Screen::Size() / 2.0f;
  const auto draw = [&](int frame) {
    for (int i = 0; i < std::ssize(vertices); ++i) {
      const Vector2 offset = corners[i % 4] * float{kCellSize};
      // PlaceOf counts from the screen's centre to the image's centre, hence the added middle and
      // the subtracted half cell. On a 750x1334 screen image 0 in frame 0 is centred on (25, 27)
      // and spans (9, 11) to (41, 43).
      vertices[i].position = {middle + PlaceOf(i / 4, frame) + offset - kCellSize / 2.0f, 0};
      // Pixels in the atlas become fractions of its side: the far corner of cell 1 is (64, 32) /
      // 256 = (0.25, 0.125).
      vertices[i].uv = (CellOf(i / 4).Min() + offset) / float{kCellSize * kCellsAcross};
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // This refills whichever array buffer is bound, so nothing between the first draw and here may
    // bind another. The indices stay as uploaded, because the quads keep their order.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_DYNAMIC_DRAW);
    mesh.Draw(all);
    // The loop never steps the world, so the listeners of this phase are called by hand.
    stage.world.On(FramePhase::Present).Emit();
    glFinish();
  };
  // One untimed draw takes the costs of first use out of the loop.
  draw(0);
  for (int frame = 0; [[maybe_unused]] auto _ : state) draw(++frame);
}
BENCHMARK_CAPTURE(BareQuads, shortcuts, {.texelPerUnit = true})->UseRealTime();
BENCHMARK_CAPTURE(BareQuads, none, {})->UseRealTime();

void UnchangedScreen(benchmark::State& state) {
  Stage stage;
  AddImages(*stage.atlas).front()->Parent()->Owner().AddComponent<GridLayoutGroup>().SetCellSize({18, 18});
  stage.Step();
  // Without this check a grid that never ran would also report no rebuilt layouts, and the figure
  // would hold for nothing.
  if (RebuildQueue::Rebuilt().layouts == 0) state.SkipWithError("the grid was never laid out");
  const RebuildQueue::Counts before = RebuildQueue::Rebuilt();
  for (auto _ : state) stage.Step();
  // These are totals over the whole run, not averages, so a single rebuild in any frame breaks the
  // bound of 0.
  state.counters["meshes"] = RebuildQueue::Rebuilt().meshes - before.meshes;
  state.counters["layouts"] = RebuildQueue::Rebuilt().layouts - before.layouts;
}
BENCHMARK(UnchangedScreen);

const Figure kDraws("draw calls for 2,000 moving images of one atlas", "MovingImages:draws", 3);
const Figure kFrame("a frame of 2,000 moving images, to the same quads from a bare vertex buffer", "MovingImages", 1.25,
                    "BareQuads/shortcuts");
const Figure kShortcuts("quads whose texels lie on whole pixels, to the same quads sampled in full",
                        "BareQuads/shortcuts", 0.95, "BareQuads/none");
const Figure kMeshes("meshes rebuilt on an unchanged screen", "UnchangedScreen:meshes", 0);
const Figure kLayouts("layouts rebuilt on an unchanged screen", "UnchangedScreen:layouts", 0);

}  // namespace
}  // namespace parlour
