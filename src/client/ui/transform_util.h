#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Lets scripts change one coordinate of a position or a size at a time.
class TransformUtil {
  PARLOUR_STATIC_CLASS(TransformUtil, "TransformUtil");
};

}  // namespace parlour
