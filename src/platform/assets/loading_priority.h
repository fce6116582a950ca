#pragma once

#include "platform/meta/describe.h"

namespace parlour {

enum class ThreadPriority { Low, BelowNormal, Normal, High };
PARLOUR_ENUM(ThreadPriority, "Engine.ThreadPriority", {"Low", Low}, {"BelowNormal", BelowNormal}, {"Normal", Normal},
             {"High", High});

/// Of the threads that read bundles in the background. It counts for the loads that start afterwards.
inline ThreadPriority loadingPriority = ThreadPriority::Normal;

/// For a thread that has just started. The system may refuse a priority above the normal one.
void SetPriorityOfThisThread(ThreadPriority priority);

}  // namespace parlour
