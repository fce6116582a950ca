#pragma once

#include <string>

#include "base/signal.h"
#include "platform/render/bitmap.h"

namespace parlour {

class Camera;
class World;

/// Draws every frame: each live camera, then the overlay. One exists at a time, within the life of the Window.
class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem();

  // These work at any point of a frame and between frames. At the end of a frame they give what was drawn; at any other
  // time they draw the scene as it is. They throw when there is no RenderSystem.
  /// Opaque throughout, and black outside the screen.
  static Bitmap ReadScreen(PixelRect region);
  static Bitmap ReadScreen();
  /// As PNG.
  static void SaveScreen(const std::string& path);

  static void DrawNow(Camera& camera);
  /// Raised before anything is drawn outside FramePhase::Draw: the moment to bring meshes up to date.
  static Signal<>& DrawingEarly();

 private:
  Connection _drawing;
  Connection _presenting;
};

}  // namespace parlour
