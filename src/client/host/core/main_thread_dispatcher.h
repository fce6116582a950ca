#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// Runs work on the main thread, in one pass each frame between the updates and the late updates. Its object, which
/// outlasts scene loads, also hosts the frame routines of classes that have no component of their own.
class MainThreadDispatcher final : public ScriptComponent {
  PARLOUR_CLASS(MainThreadDispatcher, ScriptComponent, "MainThreadDispatcher");

  /// Only `instance` makes one: there is no constructor for templates and scripts.
  struct Key {};
  explicit MainThreadDispatcher(Key) {}

  /// Created on first use. Main thread only.
  static MainThreadDispatcher& instance();

  // These may be called on any thread. An empty argument adds nothing.
  /// It is stepped once in every pass until it has ended, whatever it waits for.
  static void AddRoutine(Ref<Resumable> routine);
  static void AddRoutine(Routine routine) { AddRoutine(New<Coroutine>(std::move(routine))); }
  static void AddAction(Action action);
  /// On the main thread it runs within the call.
  static void RunOrAdd(Action action);
  /// It is skipped when it has been released by then.
  static void AddLuaAction(Ref<Function> function) { AddAction(Action(std::move(function))); }

 private:
  void Wake() override { StartRoutine(RunUpdateRoutine()); }
  void OnDestroy() override;
  static Routine RunUpdateRoutine();
};

}  // namespace parlour
