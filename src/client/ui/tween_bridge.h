#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Lets scripts start the tweens of views from separate numbers.
class TweenBridge {
  PARLOUR_STATIC_CLASS(TweenBridge, "TweenBridge");
};

}  // namespace parlour
