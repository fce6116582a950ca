#include "platform/motion/motion_types.h"

#include "platform/motion/tweens.h"

namespace parlour {

TypeList MotionTypes() {
  return kTypeList<CurveKey, AnimationCurve, Ease, LoopKind, ScrambleMode, Tween, Sequence, Tweens>;
}

}  // namespace parlour
