#include "platform/scene/routine_scheduler.h"

#include "base/log.h"

namespace parlour {

void RoutineScheduler::Start(Coroutine& routine) {
  if (std::exchange(routine._started, true)) throw Error("the routine has been started already");
  _routines.emplace_back(&routine);
  Advance(routine, std::nullopt);
}

void RoutineScheduler::Run(RoutinePhase phase) {
  for (size_t i = 0, count = _routines.size(); i < count; ++i) Advance(*_routines[i], phase);
  std::erase_if(_routines, [](const Ref<Coroutine>& routine) { return !routine->IsRunning(); });
}

void RoutineScheduler::StopAll() {
  for (const Ref<Coroutine>& routine : std::exchange(_routines, {})) routine->Stop();
}

void RoutineScheduler::Advance(Coroutine& routine, std::optional<RoutinePhase> phase) {
  const bool wentOn = Guarded([&] {
    if (routine.IsRunning() && (!phase || !routine._wait || routine._wait->IsOver(*phase))) routine.Resume();
  });
  if (!wentOn) routine.Stop();
}

}  // namespace parlour
