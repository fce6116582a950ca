/*
 * Keeps a component's routines and delayed calls in two lists, and decides on which of the World's
 * step lists it stands. Routines end when the object turns inactive, while delayed calls last
 * until End. A component first joins the Start list alone; RunStart then moves it to the per-frame
 * lists, and Forgo takes it off those it has no use for.
 */
#include "platform/scene/script_component.h"

#include "base/log.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

using Routines = std::vector<Ref<Coroutine>>;

// Finished routines are swept out only when the vector is about to grow, which spares most starts
// the search.
Ref<Coroutine> StartIn(Routines& routines, Coroutine& routine) {
  if (routines.size() == routines.capacity()) {
    std::erase_if(routines, [](const Ref<Coroutine>& each) { return !each->IsRunning(); });
  }
  routines.emplace_back(&routine);
  return World::Current().StartRoutine(routine);
}

void StopAll(Routines& routines) {
  // The list is emptied first, so a routine added meanwhile cannot upset this walk.
  for (const Ref<Coroutine>& routine : std::exchange(routines, {})) routine->Stop();
}

Routine Call(float seconds, Action action, float interval) {
  // The interval is added to the due time, not to now, so lateness does not pile up: due at 11
  // with interval 2 but run at 11.1, the next wait is 1.9. Run at 14, the next is due at 14, not
  // 13.
  for (double due = GameTime::PreciseNow() + seconds; action; due = std::max(due + interval, GameTime::PreciseNow())) {
    co_await Seconds(static_cast<float>(due - GameTime::PreciseNow()));
    Guarded(action);
    if (!(interval > 0)) break;
  }
}

}  // namespace

void ScriptComponent::Describe(TypeBuilder<ScriptComponent, Behaviour>& type) {
  type.Method("StartRoutine", Overload<Coroutine&>(&ScriptComponent::StartRoutine))
      .Names("routine")
      .Method("StopRoutines", &ScriptComponent::StopRoutines)
      .Method("CallAfter", &ScriptComponent::CallAfter, Defaults(0))
      .Names("seconds, action, interval")
      .Method("CancelCalls", &ScriptComponent::CancelCalls);
}

Ref<Coroutine> ScriptComponent::StartRoutine(Routine routine) {
  return StartRoutine(*New<Coroutine>(std::move(routine)));
}

Ref<Coroutine> ScriptComponent::StartRoutine(Coroutine& routine) {
  if (Owner().ActiveInHierarchy() && !IsEnding()) return StartIn(_routines, routine);
  Log::Error("a routine cannot start on the inactive object \"{}\"", Name());
  routine.Stop();
  return &routine;
}

void ScriptComponent::StopRoutines() { StopAll(_routines); }

Ref<Coroutine> ScriptComponent::CallAfter(float seconds, Action action, float interval) {
  // With an empty action the loop in Call ends at once, so an ending component still gets a
  // coroutine to return.
  return StartIn(_calls, *New<Coroutine>(Call(seconds, IsEnding() ? nullptr : std::move(action), interval)));
}

void ScriptComponent::CancelCalls() { StopAll(_calls); }

void ScriptComponent::Sync() {
  if (!Owner().ActiveInHierarchy() || IsEnding()) StopRoutines();
  Behaviour::Sync();
}

void ScriptComponent::End() {
  CancelCalls();
  Behaviour::End();
}

void ScriptComponent::LivenessChanged() {
  const bool started = _forgone[static_cast<size_t>(FrameStep::Start)];
  for (size_t i = 0; i < kFrameStepCount; ++i) {
    const auto step = static_cast<FrameStep>(i);
    World::Current().Steps(step).SetListed(*this, IsLive() && !_forgone[i] && (started || step == FrameStep::Start));
  }
}

void ScriptComponent::RunStart() {
  // Set before Start runs, so that Start is not repeated even if it throws, and the other steps
  // are open by then.
  _forgone[static_cast<size_t>(FrameStep::Start)] = true;
  LivenessChanged();
  Start();
}

void ScriptComponent::Forgo(FrameStep step) {
  _forgone[static_cast<size_t>(step)] = true;
  World::Current().Steps(step).SetListed(*this, false);
}

}  // namespace parlour
