#pragma once

#include "base/color.h"
#include "base/maths.h"

namespace parlour {

/// The one vertex format that everything is drawn with.
struct Vertex {
  Vector3 position{0};
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0};
  /// The second texture coordinate.
  Vector2 uv2{0};
};

}  // namespace parlour
