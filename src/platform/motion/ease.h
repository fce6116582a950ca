#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// How a motion gathers and loses speed. After Linear, each family has three members, in the order In, Out, InOut.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

PARLOUR_ENUM(Ease, "Tweening.Ease", {"Linear", Linear}, {"InSine", InSine}, {"OutSine", OutSine},
             {"InOutSine", InOutSine}, {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
             {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic}, {"InQuart", InQuart},
             {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart}, {"InQuint", InQuint}, {"OutQuint", OutQuint},
             {"InOutQuint", InOutQuint}, {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
             {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc}, {"InElastic", InElastic},
             {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic}, {"InBack", InBack}, {"OutBack", OutBack},
             {"InOutBack", InOutBack}, {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce});

/// The share of the way that is done at the share `t` of the time: exactly 0 at 0 and exactly 1 at 1.
/// A number that names no ease is linear.
float Eased(Ease ease, float t);

}  // namespace parlour
