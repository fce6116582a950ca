#include "platform/scene/routine.h"

#include "platform/scene/game_time.h"

namespace parlour {

bool Wait::IsOver(RoutinePhase phase) const {
  return phase == _phase && GameTime::Frame() >= _firstFrame && (!_condition || _condition());
}

Wait NextFrame() { return Until({}); }

Wait EndOfFrame() { return {RoutinePhase::EndOfFrame, 0}; }

Wait Seconds(float seconds) {
  // The slack keeps a wait of exactly n frames from taking n + 1 through rounding.
  constexpr double kSlack = 1e-6;
  return Until([end = GameTime::PreciseNow() + seconds - kSlack] { return !(GameTime::PreciseNow() < end); });
}

Wait RealSeconds(float seconds) {
  return Until([end = GameTime::PreciseReal() + seconds] { return !(GameTime::PreciseReal() < end); });
}

Wait Until(std::function<bool()> condition) {
  return {RoutinePhase::AfterUpdate, GameTime::Frame() + 1, std::move(condition)};
}

void Coroutine::Describe(TypeBuilder<Coroutine, Resumable>& type) {
  type.Property("isRunning", &Coroutine::IsRunning).Method("Stop", &Coroutine::Stop);
}

Coroutine::Coroutine(Routine routine) : _routine(std::move(routine)), _innermost(_routine._handle) {
  _innermost.promise()._owner = this;
}

bool Coroutine::Step() {
  if (!_started) Resume();
  return IsRunning();
}

void Coroutine::Stop() {
  // The routine may be on the stack, and its locals may point at a component that is about to be destroyed. As an
  // object that ends now they are deleted after the one and before the other.
  struct Remains : Object {
    explicit Remains(Routine routine) : routine(std::move(routine)) {}
    Routine routine;
  };
  if (IsRunning()) New<Remains>(std::move(_routine));
}

void Coroutine::Resume() {
  if (!IsRunning() || _resuming) return;
  const NestingGuard nesting;
  const Routine::Handle outermost = _routine._handle;
  _resuming = true;
  for (_wait.reset(); !_wait && !outermost.done();) {
    if (_innermost.done()) _innermost = _innermost.promise()._outer;
    _innermost.resume();
  }
  _resuming = false;
  if (!outermost.done()) return;
  Stop();
  if (const auto& error = outermost.promise()._error) std::rethrow_exception(error);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
  _owner->_wait = wait;
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Ref<Resumable>& work) {
  const auto hasEnded = [work] { return !work || !work->Step(); };
  return hasEnded() ? Pause{true} : await_transform(Until(hasEnded));
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& inner) {
  promise_type& promise = inner._handle.promise();
  promise._owner = _owner;
  promise._outer = std::exchange(_owner->_innermost, inner._handle);
  return {{}, &promise};
}

}  // namespace parlour
