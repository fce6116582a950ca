#pragma once

#include <vector>

#include "base/maths.h"

namespace parlour {

class Camera;
class Canvas;
class Graphic;

/// Good until the frame ends.
struct GraphicHit {
  Graphic* graphic;
  /// The nearest canvas on the graphic's object or above it.
  Canvas* canvas;
  /// Null on an overlay.
  Camera* camera;
  Vector3 worldPoint;
};

/// The raycast targets under a screen point, the one drawn last first. Masks, canvas groups and the graphics' own hit
/// tests are honoured. It goes by the scene as it is now, whether that has been drawn or not.
std::vector<GraphicHit> GraphicsAt(Vector2 screenPoint);

}  // namespace parlour
