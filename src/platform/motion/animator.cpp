/*
 * Runs an animator graph for one object. While the component is enabled, Step runs once for each
 * signal of the animation phase: it advances the current state and the one fading out, takes at
 * most one transition, and then shows both clips. Play, CrossFade and transitions all change state
 * through Enter. Parameter values live here and not in the graph, in the order of the graph's
 * parameters, so the indices that the graph gives out fit both lists. Script calls pass through
 * WithHash, which turns a name into its hash and puts the key into errors.
 */
#include "platform/motion/animator.h"

#include <algorithm>

#include "base/digest.h"
#include "platform/scene/game_time.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

int HashOf(int hash) { return hash; }
int HashOf(const std::string& name) { return NameHash(name); }

/// Runs `work` with the hash of the key, and names the key in what that throws.
template <class Key, class Work>
auto WithHash(const Animator& animator, const Key& key, Work work) {
  // GetParameter, SetParameter, Play and CrossFade use the graph without a check, so a script's
  // call has to stop here when there is none.
  if (!animator.Graph()) throw Error("the animator of {} has no graph", animator.Owner().Name());
  try {
    return work(HashOf(key));
  } catch (const Error& error) {
    throw Error("\"{}\": {}", key, error.what());
  }
}

template <class Key, class T>
T Get(const Animator& self, Key key) {
  const double value = WithHash(self, key, [&](int hash) { return self.GetParameter(hash); });
  if constexpr (std::same_as<T, int>) return Truncate(value);
  return static_cast<T>(value);
}

template <class Key, class T>
void Set(Animator& self, Key key, T value) {
  WithHash(self, key, [&](int hash) { self.SetParameter(hash, value); });
}

// Describe runs this once for int and once for string keys, which gives each of these script
// methods an overload by hash and one by name.
template <class Key>
void DescribeBy(TypeBuilder<Animator, Behaviour>& type) {
  const auto play = [](Animator& self, Key state, float progress) {
    WithHash(self, state, [&](int hash) { self.Play(hash, progress); });
  };
  const auto crossFade = [](Animator& self, Key state, float seconds) {
    WithHash(self, state, [&](int hash) { self.CrossFade(hash, seconds); });
  };
  type.Method("Play", play, Defaults(0.0f))
      .Names("state, progress")
      .Method("CrossFade", crossFade)
      .Names("state, seconds")
      .Method("GetFloat", &Get<Key, double>)
      .Names("key")
      .Method("SetFloat", &Set<Key, double>)
      .Names("key, value")
      .Method("GetInteger", &Get<Key, int>)
      .Names("key")
      .Method("SetInteger", &Set<Key, int>)
      .Names("key, value")
      .Method("GetBool", &Get<Key, bool>)
      .Names("key")
      .Method("SetBool", &Set<Key, bool>)
      .Names("key, value")
      .Method("SetTrigger", [](Animator& self, Key trigger) { Set(self, trigger, true); })
      .Names("trigger")
      .Method("ResetTrigger", [](Animator& self, Key trigger) { Set(self, trigger, false); })
      .Names("trigger");
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator, Behaviour>& type) {
  type.Property("graph", &Animator::Graph, &Animator::SetGraph, kSaved | kScript)
      .Field("speed", &Animator::speed, kSaved | kScript)
      .Property("stateName", [](const Animator& self) { return self.CurrentState() ? self.CurrentState()->name : ""; })
      .Property("stateProgress", [](const Animator& self) { return self._current.Progress(); })
      .Property("isFading", [](const Animator& self) { return static_cast<bool>(self._previous.state); })
      .Static("NameHash", [](const std::string& name) { return HashOf(name); })
      .Names("name");
  DescribeBy<int>(type);
  DescribeBy<const std::string&>(type);
}

// Not limited to 1: after 3 seconds a looping clip of 2 seconds is at 1.5. Without a clip, or with
// one of length 0, it is 1, so a transition with an exitProgress up to 1 need not wait.
float Animator::Playing::Progress() const {
  const float length = state && state->clip ? state->clip->Length() : 0;
  return length > 0 ? time / length : 1;
}

void Animator::Playing::Advance(float seconds) {
  if (state) time += seconds * state->speed;
}

void Animator::Playing::Show(SceneObject& root, float weight) const {
  // This reference keeps the clip while it is sampled, whatever scripts do to the state meanwhile.
  const Ref<AnimationClip> clip = state ? state->clip : nullptr;
  if (clip) clip->Sample(root, WrapClipTime(time, clip->Length(), clip->wrapMode), weight);
}

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
  _graph = std::move(graph);
  Restart();
}

// CrossFade without a fade puts the state at time 0, so the start is set afterwards: a progress of
// 0.5 in a clip of 4 seconds gives 2.
void Animator::Play(int state, float progress) {
  CrossFade(state, 0);
  if (const AnimationClip* clip = _current.state->clip.Get()) _current.time = progress * clip->Length();
}

void Animator::CrossFade(int state, float seconds) { Enter(_graph->GetState(state), seconds); }

void Animator::OnEnable() {
  _stepping = World::Current().On(FramePhase::Animation).Connect([this] { Step(); });
}

void Animator::OnDisable() {
  _stepping.Disconnect();
  // The reset comes on disabling, not on enabling, so parameters set while the animator is
  // disabled still count when it is enabled.
  Restart();
}

// Sizes `_values` to the graph's parameters, so it has to run whenever the graph is replaced. A
// graph without states leaves the current state null.
void Animator::Restart() {
  _values.clear();
  _current = _previous = {};
  if (!_graph) return;
  for (const auto& parameter : _graph->parameters) _values.push_back(parameter->value);
  if (!_graph->states.empty()) _current.state = _graph->states.front();
}

void Animator::Step() {
  if (!_graph) return;
  const float seconds = GameTime::Delta() * speed;
  _current.Advance(seconds);
  _previous.Advance(seconds);
  // The size of the step counts, so that a fade also moves on when `speed` is negative.
  _fadedSeconds += std::abs(seconds);
  // Clearing the old state here keeps the division below sound: while it has a state,
  // `_fadeSeconds` is above `_fadedSeconds`.
  if (!(_fadedSeconds < _fadeSeconds)) _previous = {};

  const auto due = std::ranges::find_if(_graph->transitions, [&](const auto& each) { return IsDue(*each); });
  if (due != _graph->transitions.end()) {
    for (const auto& condition : (*due)->conditions) {
      // Only the triggers of the transition taken are used up; others stay set for a later frame.
      if (_graph->parameters[condition->parameterIndex]->isTrigger) _values[condition->parameterIndex] = 0;
    }
    Enter(*(*due)->target, (*due)->duration);
  }

  // Copies, since showing a clip may run scripts.
  const Playing previous = _previous, current = _current;
  // The old state is shown in full and the new one laid over it. At 0.1 seconds into a fade of 0.5
  // the weight is 0.2, which leaves 0.8 of the old pose.
  const float weight = previous.state ? _fadedSeconds / _fadeSeconds : 1;
  previous.Show(Owner(), 1);
  if (IsLive()) current.Show(Owner(), weight);
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
  // Without a source a transition starts from any state but its target, or it would restart the
  // target in each frame in which its conditions hold. One that names its source may lead back to
  // the same state.
  if (transition.source ? transition.source != _current.state : transition.target == _current.state) return false;
  if (transition.exitProgress > 0 && _current.Progress() < transition.exitProgress) return false;
  return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
    return condition->Holds(_values[condition->parameterIndex]);
  });
}

void Animator::Enter(AnimatorState& state, float fadeSeconds) {
  // Has to come before `_current` is overwritten. Only one state can fade out, so a change during
  // a fade drops the older one at once.
  _previous = fadeSeconds > 0 ? _current : Playing();
  _current = {.state = &state};
  _fadeSeconds = fadeSeconds;
  _fadedSeconds = 0;
}

}  // namespace parlour
