#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The surface that the app draws on, in pixels. Screen points have their origin at the lower left.
class Screen {
  PARLOUR_STATIC_CLASS(Screen, "Engine.Screen");

  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }
  /// For the owner of the surface.
  static void SetSize(int width, int height);
};

}  // namespace parlour
