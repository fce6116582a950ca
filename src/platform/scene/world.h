#pragma once

#include "base/signal.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/step_list.h"

namespace parlour {

class Clock;

/// The points of a frame at which the platform's systems do their work, in order.
enum class FramePhase {
  /// First: input, and the UI events that come of it. The fixed steps and the updates follow.
  Input,
  /// Tweens and clips. The routines and the late updates follow.
  Animation,
  /// Layouts and meshes. Deferred destruction comes before it, and again after it.
  Rebuild,
  /// The end-of-frame routines follow.
  Draw,
  /// Deferred destruction and a scene load follow.
  Present,
  /// Last, when ended objects have been deleted. No object's code is on the stack.
  BetweenFrames,
};
inline constexpr size_t kFramePhaseCount = 6;

/// The running scene and the frame loop. One exists at a time, on the main thread.
class World {
 public:
  /// With `fixedStep`, every frame advances game time by that many seconds, whatever the clock says.
  explicit World(const Clock& clock, std::optional<double> fixedStep = std::nullopt);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Throws when there is none.
  static World& Current();

  /// Runs one frame. What escapes a component, a routine or a handler is logged, and the frame goes on.
  void Step();
  Signal<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }

  /// A routine that belongs to no component.
  Ref<Coroutine> StartRoutine(Routine routine) { return StartRoutine(*New<Coroutine>(std::move(routine))); }
  Ref<Coroutine> StartRoutine(Coroutine& routine);

  /// Replaces the scene, apart from the kept objects, with what `populate` creates. Between frames only.
  void LoadScene(std::string name, std::function<void()> populate);
  /// Loads the scene again at the end of this frame.
  void ReloadScene() { _reloadWanted = true; }
  const std::string& SceneName() const { return _sceneName; }
  /// Raised when the new scene's objects have woken, with the scene's index in the application.
  Signal<int>& SceneLoaded() { return _sceneLoaded; }

  bool HasFocus() const { return _focused; }
  void SetFocus(bool focused);
  /// The loop's owner ends after this frame, and the process with `exitStatus`. A failing status, once asked for, is
  /// kept: a later quit that asks for none does not hide a failure.
  void RequestQuit(int exitStatus = 0) {
    _quitWanted = true;
    if (!_exitStatus) _exitStatus = exitStatus;
  }
  bool QuitRequested() const { return _quitWanted; }
  int ExitStatus() const { return _exitStatus; }
  /// Tells the components that the app quits, raises Quitting, and destroys every object. Between frames only; the
  /// loop's owner calls it while the systems that the objects use are still there. Only the first call counts.
  void Quit();
  /// The moment to end whatever a worker thread may be waiting for. Every WorkerThread is stopped right after it.
  Signal<>& Quitting() { return _quitting; }

  /// The scene's top-level objects. Invalid after anything that may run a script or change the hierarchy.
  std::span<Transform* const> Roots() const { return _roots; }

 private:
  friend class ScriptComponent;
  friend class Transform;

  StepList& Steps(FrameStep step) { return _steps[static_cast<size_t>(step)]; }

  void RunStep(FrameStep step);
  void RunStarts();
  void RunPhase(FramePhase phase);
  void Reload();
  void Broadcast(const std::function<void(ScriptComponent&)>& tell);
  void DestroyEverything();

  std::optional<double> _fixedStep;
  std::vector<Transform*> _roots;
  std::vector<Transform*> _templates;
  std::array<StepList, kFrameStepCount> _steps;
  RoutineScheduler _routines;
  std::array<Signal<>, kFramePhaseCount> _phases;

  std::string _sceneName;
  std::function<void()> _populate;
  Signal<int> _sceneLoaded;
  Signal<> _quitting;
  bool _reloadWanted = false;
  bool _focused = true;
  bool _quitWanted = false;
  int _exitStatus = 0;
  bool _quit = false;
};

}  // namespace parlour
