#pragma once

#include "platform/scene/routine.h"

namespace parlour {

/// Resumes the started routines when their waits are over, in the order started. What escapes one is logged and ends
/// it.
class RoutineScheduler {
 public:
  /// Runs the routine up to its first wait.
  void Start(Coroutine& routine);
  void Run(RoutinePhase phase);
  void StopAll();

 private:
  static void Advance(Coroutine& routine, std::optional<RoutinePhase> phase);

  std::vector<Ref<Coroutine>> _routines;
};

}  // namespace parlour
