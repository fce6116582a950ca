#pragma once

#include <coroutine>
#include <exception>

#include "platform/scene/resumable.h"

// A frame routine is a coroutine that returns Routine. It does nothing until it is started
// (ScriptComponent::StartRoutine), awaited or stepped. It can await:
//   NextFrame(), EndOfFrame(), Seconds(s), RealSeconds(s), Until(condition);
//   a Ref to a Resumable, such as a request, or a routine that was started elsewhere;
//   another Routine, which runs inside it and whose exceptions it gets.
// Its parameters must be values, and it must not be a lambda that captures: it outlives the call.

namespace parlour {

class Coroutine;

/// When in the frame a waiting routine is looked at.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

class [[nodiscard]] Wait {
 public:
  /// The routine goes on in `phase`, not before the frame `firstFrame`, and only when `condition` holds or is empty.
  Wait(RoutinePhase phase, int64_t firstFrame, std::function<bool()> condition = {})
      : _phase(phase), _firstFrame(firstFrame), _condition(std::move(condition)) {}

  bool IsOver(RoutinePhase phase) const;

 private:
  RoutinePhase _phase;
  int64_t _firstFrame;
  std::function<bool()> _condition;
};

Wait NextFrame();
/// After drawing. Awaited at the end of a frame, it is the end of the next.
Wait EndOfFrame();
/// Of game time; at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);

class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

 private:
  friend class Coroutine;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// A routine as an object that can be held, stopped and handed to scripts.
class Coroutine final : public Resumable {
  PARLOUR_CLASS(Coroutine, Resumable, "Engine.Routine");

  explicit Coroutine(Routine routine);

  /// Runs a routine that has not been started up to its next wait, whatever it is waiting for, and throws what escapes
  /// it. A started one is only asked whether it goes on.
  bool Step() override;
  /// Ends it where it waits; one that stops itself runs on to its next wait. Its locals go at the end of the frame.
  void Stop();
  bool IsRunning() const { return static_cast<bool>(_routine._handle); }

 private:
  friend class Routine::promise_type;
  friend class RoutineScheduler;

  void Resume();

  Routine _routine;
  /// The routine itself, or the one that it awaits, at any depth.
  Routine::Handle _innermost;
  std::optional<Wait> _wait;
  bool _started = false;
  bool _resuming = false;
};

class Routine::promise_type {
 public:
  struct Pause {
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
    bool ready;
  };

  struct Nested : std::suspend_always {
    void await_resume() const {
      if (inner->_error) std::rethrow_exception(inner->_error);
    }
    promise_type* inner;
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _error = std::current_exception(); }

  Pause await_transform(const Wait& wait);
  Pause await_transform(const Ref<Resumable>& work);
  Nested await_transform(Routine&& inner);

 private:
  friend class Coroutine;

  Coroutine* _owner = nullptr;
  Handle _outer;
  std::exception_ptr _error;
};

template <>
struct Convert<Routine> {
  static constexpr ValueType kType = Convert<Coroutine&>::kType;
  static Value Box(Routine routine) { return parlour::Box(New<Coroutine>(std::move(routine))); }
};

}  // namespace parlour
