#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Where in a rectangle its content lies.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

PARLOUR_ENUM(TextAnchor, "Engine.TextAnchor", {"UpperLeft", UpperLeft}, {"UpperCenter", UpperCenter},
             {"UpperRight", UpperRight}, {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter},
             {"MiddleRight", MiddleRight}, {"LowerLeft", LowerLeft}, {"LowerCenter", LowerCenter},
             {"LowerRight", LowerRight});

/// That place as shares of the rectangle, from its lower left corner; (0, 0) for a number that names none.
inline Vector2 PivotOf(TextAnchor anchor) {
  if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) return Vector2(0);
  const int place = static_cast<int>(anchor);
  return Vector2(place % 3, 2 - place / 3) / 2.0f;
}

}  // namespace parlour
