#pragma once

#include "platform/meta/describe.h"

namespace parlour {

class TimeUtil {
  PARLOUR_STATIC_CLASS(TimeUtil, "TimeUtil");

  /// Unix time in milliseconds, with its fraction, to 15 digits.
  static std::string GetTimestamp();
};

class TimeUtility {
 public:
  /// Unix time in whole seconds.
  static int64_t nowToTimestamp();
};

}  // namespace parlour
