/*
 * Plays the user for interface tests. Each gesture goes into InputFeed, and AwaitInput then steps
 * frames until the feed is drained, so a test can check the result as soon as the call returns.
 */
#include "support/ui_test.h"

#include "platform/gui/canvas.h"
#include "platform/gui/screen_points.h"

namespace parlour {

SceneObject& UiTest::SpawnCanvas(std::string_view children, std::map<std::string, std::string> files) {
  // A format string, hence the doubled braces. Empty `children` give an empty list.
  constexpr std::string_view kCanvas = R"({{"name": "Canvas", "children": [{}],
      "components": [{{"type": "Engine.Canvas"}}, {{"type": "Engine.UI.GraphicRaycaster"}}]}})";
  SceneObject& canvas = Spawn(fmt::format(kCanvas, children), std::move(files));
  canvas.SetName("Canvas");
  return canvas;
}

Vector2 UiTest::PointOf(const SceneObject& object) {
  const RectTransform& rect = object.GetRectTransform();
  const Canvas* canvas = Canvas::Around(rect);
  return ScreenPoints::FromWorld(rect.PointToWorld({rect.GetRect().Center(), 0}),
                                 canvas ? canvas->EventCamera() : nullptr);
}

void UiTest::AwaitInput() { StepUntil(&InputFeed::IsDrained); }

// With no frames, Drag places the finger once, at `point`, and lifts it.
void UiTest::Tap(Vector2 point) { Drag(point, Vector2(0), 0); }

// Places the finger frames + 1 times, both ends included: with 10 frames, step 0 is at `from`,
// step 5 halfway and step 10 at the full offset. The max avoids a division by zero.
void UiTest::Drag(Vector2 from, Vector2 offset, int frames) {
  for (int step = 0; step <= frames; ++step) {
    InputFeed::PlaceFinger(0, from + offset * static_cast<float>(step) / static_cast<float>(std::max(1, frames)));
    AwaitInput();
  }
  InputFeed::LiftFinger(0);
  AwaitInput();
}

void UiTest::TypeText(std::string_view text) {
  InputFeed::TypeText(text);
  AwaitInput();
}

}  // namespace parlour
