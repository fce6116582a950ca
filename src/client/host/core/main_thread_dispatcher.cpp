#include "client/host/core/main_thread_dispatcher.h"

#include <deque>
#include <mutex>

#include "base/log.h"

namespace parlour {
namespace {

// The lists stand apart from the component, so that a worker thread never touches the scene.
std::mutex mutex;
std::vector<Ref<Resumable>> routines;
std::deque<Action> actions;

Ref<MainThreadDispatcher> current;

std::optional<Ref<Resumable>> RoutineAt(size_t index) {
  const std::lock_guard lock(mutex);
  return index < routines.size() ? std::optional(routines[index]) : std::nullopt;
}

void RemoveRoutine(size_t index) {
  const std::lock_guard lock(mutex);
  // A step that destroyed the dispatcher has emptied the list.
  if (index < routines.size()) routines.erase(routines.begin() + static_cast<ptrdiff_t>(index));
}

std::optional<Action> TakeAction() {
  const std::lock_guard lock(mutex);
  if (actions.empty()) return std::nullopt;
  Action action = std::move(actions.front());
  actions.pop_front();
  return action;
}

void RunPass() {
  for (size_t index = 0;;) {
    const std::optional routine = RoutineAt(index);
    if (!routine) break;
    if (*routine && (*routine)->Step()) {
      ++index;
    } else {
      RemoveRoutine(index);
    }
  }
  for (;;) {
    const std::optional action = TakeAction();
    if (!action) break;
    (*action)();
  }
}

template <class Work, class List>
void Add(Work work, List& list) {
  if (!work) return;
  if (IsMainThread()) MainThreadDispatcher::instance();
  const std::lock_guard lock(mutex);
  list.push_back(std::move(work));
}

}  // namespace

void MainThreadDispatcher::Describe(TypeBuilder<MainThreadDispatcher, ScriptComponent>& type) {
  type.StaticProperty("instance", &instance)
      .Method("AddRoutine", [](MainThreadDispatcher&, Ref<Resumable> routine) { AddRoutine(std::move(routine)); })
      .Names("routine")
      .Method("AddAction", [](MainThreadDispatcher&, Action action) { AddAction(std::move(action)); })
      .Names("action")
      .Method("AddLuaAction", [](MainThreadDispatcher&, Ref<Function> function) { AddLuaAction(std::move(function)); })
      .Names("function");
}

MainThreadDispatcher& MainThreadDispatcher::instance() {
  if (!current) {
    SceneObject& object = SceneObject::Create(kTypeName);
    object.KeepAcrossScenes();
    current = &object.AddComponent<MainThreadDispatcher>(Key());
  }
  return *current;
}

void MainThreadDispatcher::AddRoutine(Ref<Resumable> routine) { Add(std::move(routine), routines); }

void MainThreadDispatcher::AddAction(Action action) { Add(std::move(action), actions); }

void MainThreadDispatcher::RunOrAdd(Action action) { IsMainThread() ? action() : AddAction(std::move(action)); }

void MainThreadDispatcher::OnDestroy() {
  const std::lock_guard lock(mutex);
  routines.clear();
  actions.clear();
}

Routine MainThreadDispatcher::RunUpdateRoutine() {
  while (true) {
    co_await NextFrame();
    try {
      RunPass();
    } catch (const ScriptError& error) {
      Log::Write(LogType::Error, error.what(), error.Trace());
    } catch (const std::exception& error) {
      Log::Write(LogType::Error, error.what());
    }
  }
}

}  // namespace parlour
