/*
 * Lowers or raises the calling thread's Linux niceness, where a higher number means less processor
 * time.
 */
#include "platform/assets/loading_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace parlour {

void SetPriorityOfThisThread(ThreadPriority priority) {
  constexpr int kNicenessPerStep = 5;
  const int steps = static_cast<int>(ThreadPriority::Normal) -
                    static_cast<int>(std::clamp(priority, ThreadPriority::Low, ThreadPriority::High));
  // Relative to the present value: from 0, Low gives 10 and High asks for -5.
  setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, gettid()) + steps * kNicenessPerStep);
}

}  // namespace parlour
