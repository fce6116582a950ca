/*
 * Scrolls a grid in small steps and compares a list of 100 items with one of 100,000, to show
 * whether the cost of a frame grows with the list. It also counts the objects created while
 * scrolling. The count is taken in the Present phase of each step, against a base renewed after
 * every step.
 */
#include "client/ui/lists/quick_grid.h"
#include "figures.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_system.h"
#include "platform/gui/image.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

void ScrollGrid(benchmark::State& state) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  const CanvasSystem canvases(world);
  SceneObject& root = SceneObject::CreateTemplate("Grid");
  root.MakeRectTransform().SetSizeDelta({200, 1000});
  QuickGrid& grid = root.AddComponent<QuickGrid>();
  SceneObject& content = SceneObject::CreateTemplate("Content", &root.GetTransform());
  content.AddComponent<QuickGridContent>();
  SceneObject& cell = SceneObject::CreateTemplate("Cell", &content.GetTransform());
  cell.AddComponent<QuickGridItemBase>();
  cell.AddComponent<Image>();
  grid.movement = QuickGrid::MoveType::Vertical;
  grid.pageCells = 2;
  grid.CalculateRows();
  // The grid is put together completely as a template, and enters the scene under a canvas only
  // when its cells and settings are in place.
  root.EnterScene(&SceneObject::Create("Canvas").AddComponent<Canvas>().GetTransform());

  QuickGrid::Items items;
  for (int64_t i = 0; i < state.range(); ++i) items.emplace_back(i);
  grid.SetData(std::move(items), static_cast<int>(state.range()) / 2);
  // These steps let the grid fill its view before objects are counted.
  for (int i = 0; i < 3; ++i) world.Step();

  // To and fro about the middle, into another line every third frame or so.
  size_t objects = Object::Count();
  size_t made = 0;
  // Taking the count inside the step includes objects that are gone again by its end; comparing
  // counts after each step would miss them.
  const Connection beforeCollection = world.On(FramePhase::Present).Connect([&] { made += Object::Count() - objects; });
  for (int frame = 0; [[maybe_unused]] auto _ : state) {
    // Frames 0 to 39 move the content by 37 each and frames 40 to 79 move it back, so it strays at
    // most 1,480 units from its start.
    grid.SetContentPosition(grid.content->AnchoredPosition() + Vector2(0, frame++ / 40 % 2 ? -37 : 37));
    world.Step();
    // Renewing the base keeps objects freed by this step from hiding new ones in the next.
    objects = Object::Count();
  }
  state.counters["objectsMade"] = static_cast<double>(made);
  world.Quit();
}
BENCHMARK(ScrollGrid)->Arg(100)->Arg(100'000);

const Figure kFigures[] = {
    {"a scrolling frame of a grid of 100,000 items, to one of 100", "ScrollGrid/100000", 1.2, "ScrollGrid/100"},
    {"objects made while it scrolls", "ScrollGrid/100000:objectsMade", 0},
};

}  // namespace
}  // namespace parlour
