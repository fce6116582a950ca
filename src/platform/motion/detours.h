#pragma once

#include "platform/motion/value_tween.h"

// The ways in which a tween can leave the straight line. Each adds nothing at its start and at its end.

namespace parlour {

/// Arcs of that height along y.
ValueTween::Detour JumpDetour(float height, int jumps);
/// Swings towards `punch` and back, ever less. `elasticity`, from 0 to 1, is how far it swings out on the other side.
ValueTween::Detour PunchDetour(Vector2 punch, int swings, float elasticity);
/// Darts to and fro in x and y. Each dart turns away from straight back by up to `randomness` degrees.
ValueTween::Detour ShakeDetour(Vector2 strength, int darts, float randomness, bool fadeOut);

}  // namespace parlour
