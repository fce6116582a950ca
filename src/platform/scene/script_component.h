#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/game_time.h"
#include "platform/scene/routine.h"

namespace parlour {

/// The steps of the frame loop that a component can have.
enum class FrameStep { Start, FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFrameStepCount = 4;

/// A behaviour with per-frame steps, routines and delayed calls.
class ScriptComponent : public Behaviour {
  PARLOUR_CLASS(ScriptComponent, Behaviour, "Engine.ScriptComponent");

  /// Runs the routine up to its first wait. It ends when the component is destroyed or its object becomes inactive;
  /// on an inactive object an error is logged and it does not start.
  Ref<Coroutine> StartRoutine(Routine routine);
  Ref<Coroutine> StartRoutine(Coroutine& routine);
  void StopRoutines();

  /// Calls after so much game time, and then every `interval` when that is above 0. Active or not makes no difference;
  /// the calls end with the component, or when the result is stopped.
  Ref<Coroutine> CallAfter(float seconds, Action action, float interval = 0);
  void CancelCalls();

 protected:
  /// Once, before the first per-frame step after it first became live.
  virtual void Start() {}
  /// These two reach every awake component of an active object.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class StepList;
  friend class World;

  // Each runs while the component is live. One that is not overridden takes the component off its list for good, which
  // is why an override must not, and cannot, call it.
  virtual void FixedUpdate() { Forgo(FrameStep::FixedUpdate); }
  virtual void Update() { Forgo(FrameStep::Update); }
  virtual void LateUpdate() { Forgo(FrameStep::LateUpdate); }

  void Sync() override;
  void End() override;
  void LivenessChanged() override;
  void RunStart();
  void Forgo(FrameStep step);

  static constexpr int kUnlisted = -1;
  std::array<int, kFrameStepCount> _places{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  std::array<bool, kFrameStepCount> _forgone{};
  std::vector<Ref<Coroutine>> _routines;
  std::vector<Ref<Coroutine>> _calls;
};

}  // namespace parlour
