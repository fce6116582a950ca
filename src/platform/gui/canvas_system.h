#pragma once

#include "base/signal.h"

namespace parlour {

class World;

/// Keeps the overlay canvases fitted to the screen, and flushes the RebuildQueue in every frame and before any drawing
/// outside the frame's own. It needs no window.
class CanvasSystem {
 public:
  explicit CanvasSystem(World& world);

 private:
  Connection _rebuilding;
  Connection _drawingEarly;
};

}  // namespace parlour
