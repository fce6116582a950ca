#pragma once

#include "platform/device/input_system.h"
#include "platform/gui/canvas_system.h"
#include "platform/gui/events/event_system.h"
#include "support/world_test.h"

namespace parlour {

/// A world in which canvases are laid out and take input, but nothing is drawn. Scripts play the user with the
/// functions of checks.lua.
class UiTest : public WorldTest {
 protected:
  /// Spawns an overlay canvas named "Canvas", which takes pointers, around the given nodes: JSON joined by commas.
  SceneObject& SpawnCanvas(std::string_view children, std::map<std::string, std::string> files = {});

  /// The middle of the object's rectangle, on the screen.
  static Vector2 PointOf(const SceneObject& object);
  // Each steps frames until its input has taken effect.
  void AwaitInput();
  void Tap(Vector2 point);
  /// Moves a finger in even steps, one a frame, and lifts it.
  void Drag(Vector2 from, Vector2 offset, int frames = 10);
  void TypeText(std::string_view text);

  InputSystem inputSystem{world};
  EventSystem eventSystem{world};
  CanvasSystem canvasSystem{world};
};

}  // namespace parlour
