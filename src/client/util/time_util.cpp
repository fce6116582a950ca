/*
 * Reads the system clock as Unix time, as text or as a whole number of seconds, so a later reading
 * can be smaller once the clock is set back.
 */
#include "client/util/time_util.h"

#include <chrono>

namespace parlour {

void TimeUtil::Describe(TypeBuilder<TimeUtil>& type) { type.Static("GetTimestamp", &GetTimestamp); }

std::string TimeUtil::GetTimestamp() {
  const std::chrono::duration<double, std::milli> now = std::chrono::system_clock::now().time_since_epoch();
  return fmt::format("{:.15g}", now.count());
}

int64_t TimeUtility::nowToTimestamp() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace parlour
