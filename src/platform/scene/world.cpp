/*
 * Drives the frame loop of the one live world, replaces its scene and shuts it down. Step
 * interleaves the step lists, the phase signals and the routines in a fixed order, and collects
 * ended objects only after the frame's work. The pointer `current` is set for as long as a World
 * lives: it serves Current and bars a second world. Loading a scene and quitting both destroy the
 * roots first and collect afterwards.
 */
#include "platform/scene/world.h"

#include "base/log.h"
#include "platform/scene/worker_thread.h"

namespace parlour {
namespace {

/// An application has one scene, its start scene.
constexpr int kSceneIndex = 0;
/// Start steps that make further components are followed up this often; the rest wait for the next chance.
constexpr int kMaxStartRounds = 16;

World* current = nullptr;

template <class... Args>
void EmitGuarded(const Signal<Args...>& signal, Args... arguments) {
  // Each handler has a guard of its own, so one that throws does not keep the later ones from
  // being called.
  signal.ForEach([&](const auto& handler) { Guarded([&] { handler(arguments...); }); });
}

}  // namespace

World::World(const Clock& clock, std::optional<double> fixedStep)
    : _fixedStep(fixedStep),
      _steps{StepList(FrameStep::Start), StepList(FrameStep::FixedUpdate), StepList(FrameStep::Update),
             StepList(FrameStep::LateUpdate)} {
  if (current) throw Error("a world exists already");
  current = this;
  GameTime::Reset(&clock);
}

World::~World() {
  Quit();
  DestroyEverything();
  GameTime::Reset(nullptr);
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("there is no world");
  return *current;
}

void World::Step() {
  GameTime::BeginFrame(_fixedStep);
  RunStarts();
  RunPhase(FramePhase::Input);
  while (GameTime::NextFixedStep()) RunStep(FrameStep::FixedUpdate);
  RunStep(FrameStep::Update);
  RunPhase(FramePhase::Animation);
  _routines.Run(RoutinePhase::AfterUpdate);
  RunStep(FrameStep::LateUpdate);
  RunStarts();

  EngineObject::DestroyPending();
  RunPhase(FramePhase::Rebuild);
  EngineObject::DestroyPending();
  RunPhase(FramePhase::Draw);
  _routines.Run(RoutinePhase::EndOfFrame);
  RunPhase(FramePhase::Present);

  EngineObject::DestroyPending();
  // The flag is cleared even when no reload follows: a request made before any LoadScene, or in a
  // frame that has also been asked to quit, is dropped.
  if (std::exchange(_reloadWanted, false) && _populate && !_quitWanted) Guarded([this] { Reload(); });
  Object::Collect();
  RunPhase(FramePhase::BetweenFrames);
}

void World::RunStep(FrameStep step) {
  // Components made since the last step get their start before this step runs.
  RunStarts();
  Steps(step).Run();
}

// Stops as soon as the list is empty. The cap keeps starts that go on making more from holding up
// the frame forever.
void World::RunStarts() {
  StepList& starts = Steps(FrameStep::Start);
  for (int round = 0; round < kMaxStartRounds && !starts.IsEmpty(); ++round) starts.Run();
}

void World::RunPhase(FramePhase phase) { EmitGuarded(On(phase)); }

Ref<Coroutine> World::StartRoutine(Coroutine& routine) {
  _routines.Start(routine);
  return &routine;
}

void World::LoadScene(std::string name, std::function<void()> populate) {
  _sceneName = std::move(name);
  _populate = std::move(populate);
  Reload();
}

void World::Reload() {
  // Walks a copy, because destroying a root changes `_roots`. The parent is checked here since an
  // earlier destruction may have run code that moved this root below another object.
  for (Transform* root : std::vector(_roots)) {
    if (!root->Parent() && !root->Owner().IsKeptAcrossScenes()) root->Owner().DestroyNow();
  }
  Object::Collect();
  // If this throws, SceneLoaded is not raised. Under Step the error is caught by the guard; under
  // LoadScene it reaches the caller.
  _populate();
  EmitGuarded(_sceneLoaded, kSceneIndex);
}

void World::SetFocus(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  Broadcast([focused](ScriptComponent& component) { component.OnFocus(focused); });
}

void World::Quit() {
  // The destructor calls Quit too, so a world that its owner has already quit must not tell its
  // components twice.
  if (std::exchange(_quit, true)) return;
  _quitWanted = true;
  Broadcast([](ScriptComponent& component) { component.OnQuit(); });
  EmitGuarded(_quitting);
  WorkerThread::StopAll();
  DestroyEverything();
  // An object's last steps may have started more.
  WorkerThread::StopAll();
}

void World::Broadcast(const std::function<void(ScriptComponent&)>& tell) {
  for (Component* found : SceneObject::FindComponents(TypeOf<ScriptComponent>())) {
    auto& component = static_cast<ScriptComponent&>(*found);
    // Tested at each turn, because the component told before may have destroyed this one.
    if (component.IsAwake() && !component.IsDestroyed()) Guarded([&] { tell(component); });
  }
}

void World::DestroyEverything() {
  // Takes the last root afresh each time, as destruction may add or remove others. The loop ends
  // because DestroyNow takes the root off its list.
  for (auto* roots : {&_roots, &_templates}) {
    while (!roots->empty()) roots->back()->Owner().DestroyNow();
  }
  EngineObject::DestroyPending();
  _routines.StopAll();
  Object::Collect();
}

}  // namespace parlour
