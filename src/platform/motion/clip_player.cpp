/*
 * Plays clips by name on one object, with fades, layers, a queue and additive clips. Each clip has
 * a ClipState that holds its time, weight and fade; starting, blending and stopping only change
 * these states. Once per animation phase Step starts a queued clip if its turn has come, advances
 * the enabled states, has Sample write the pose, and then stops the clips that have run out.
 * Sample mixes the ordinary clips first and adds the additive ones on top, remembering what it
 * added so that the next call can take it back.
 */
#include "platform/motion/clip_player.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace parlour {
namespace {

constexpr float kDefaultFadeSeconds = 0.3f;

float ShownTime(const ClipState& state) { return WrapClipTime(state.time, state.Length(), state.wrapMode); }

}  // namespace

void ClipState::Describe(TypeBuilder<ClipState, TrackedReference>& type) {
  type.Field("clip", &ClipState::clip, kScript | kReadOnly)
      .Field("name", &ClipState::name, kScript | kReadOnly)
      .Field("wrapMode", &ClipState::wrapMode, kScript)
      .Field("blendMode", &ClipState::blendMode, kScript)
      .Field("enabled", &ClipState::enabled, kScript)
      .Field("time", &ClipState::time, kScript)
      .Field("speed", &ClipState::speed, kScript)
      .Field("weight", &ClipState::weight, kScript)
      .Field("layer", &ClipState::layer, kScript)
      .Property("length", &ClipState::Length)
      .Property("progress", &ClipState::Progress, &ClipState::SetProgress, kScript);
}

// Without time left the fade ends here at once. A fade to 0 ends in Stop, so the state is also
// disabled and rewound.
void ClipState::FadeTo(float target, float seconds) {
  _fade = Fade{target, seconds};
  if (seconds > 0) return;
  _fade.reset();
  weight = target;
  if (target == 0) Stop();
}

void ClipState::Advance(float delta) {
  time += delta * speed;
  if (!_fade) return;
  // Moving by the share of the time left makes the fade even. From 0 to 1 in 0.3 seconds with
  // steps of 0.1, the shares are 1/3 and 1/2, giving 1/3 and 2/3, and the last step sets 1. The
  // state's own speed plays no part.
  if (_fade->secondsLeft > delta) weight = Lerp(weight, _fade->target, delta / _fade->secondsLeft);
  FadeTo(_fade->target, _fade->secondsLeft - delta);
}

// Only a Once clip runs out by time, at the end that its speed leads to; at speed 0 it does not. A
// state without a clip has always run out.
bool ClipState::HasRunOut() const {
  return !clip || (wrapMode == ClipWrap::Once && ((speed > 0 && time >= Length()) || (speed < 0 && time <= 0)));
}

void ClipState::Stop() {
  enabled = false;
  time = weight = 0;
  _fade.reset();
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer, Behaviour>& type) {
  type.Property("clips", &ClipPlayer::Clips, &ClipPlayer::SetClips, kSaved | kScript)
      .Field("clip", &ClipPlayer::clip, kSaved | kScript)
      .Field("playOnEnable", &ClipPlayer::playOnEnable, kSaved | kScript)
      .Property("isPlaying", &ClipPlayer::IsAnyPlaying)
      .Method("AddClip", &ClipPlayer::AddClip)
      .Names("added, name")
      .Method("RemoveClip", &ClipPlayer::RemoveClip)
      .Names("name")
      .Method("State", &ClipPlayer::State)
      .Names("name")
      .Method("FindState", &ClipPlayer::FindState)
      .Names("name")
      .Method("Play", &ClipPlayer::PlayOwnClip)
      .Method("Play", &ClipPlayer::Play, Defaults(ClipPlayMode::StopLayer))
      .Names("name, mode")
      .Method("CrossFade", &ClipPlayer::CrossFade, Defaults(kDefaultFadeSeconds, ClipPlayMode::StopLayer))
      .Names("name, seconds, mode")
      .Method("Enqueue", &ClipPlayer::Enqueue, Defaults(ClipQueueMode::AfterOthers, ClipPlayMode::StopLayer))
      .Names("name, when, mode")
      .Method("Blend", &ClipPlayer::Blend, Defaults(1, kDefaultFadeSeconds))
      .Names("name, weight, seconds")
      .Method("Stop", &ClipPlayer::StopAll)
      .Method("Stop", &ClipPlayer::Stop)
      .Names("name")
      .Method("IsPlaying", &ClipPlayer::IsPlaying)
      .Names("name")
      .Method("Sample", &ClipPlayer::Sample);
}

std::vector<Ref<AnimationClip>> ClipPlayer::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const Ref<ClipState>& state : _states) clips.push_back(state->clip);
  return clips;
}

ClipPlayer::~ClipPlayer() {
  Forget([](const ClipState&) { return true; });
}

// Null entries are skipped. Of two clips with the same name the later stays, since AddClip removes
// the earlier.
void ClipPlayer::SetClips(const std::vector<Ref<AnimationClip>>& clips) {
  StopAll();
  Forget([](const ClipState&) { return true; });
  for (const Ref<AnimationClip>& each : clips) {
    if (each) AddClip(*each, each->Name());
  }
}

void ClipPlayer::AddClip(AnimationClip& added, const std::string& name) {
  RemoveClip(name);
  _states.push_back(New<ClipState>(added, name));
}

void ClipPlayer::RemoveClip(const std::string& name) {
  // The queue goes first, so that no entry is left for a state that Forget drops.
  std::erase_if(_queue, [&](const Queued& queued) { return queued.state->name == name; });
  Forget([&](const ClipState& state) { return state.name == name; });
}

void ClipPlayer::Forget(const std::function<bool(const ClipState&)>& isGone) {
  // The test is applied exactly once to each state, so Untrack runs once for each one dropped.
  std::erase_if(_states, [&](const Ref<ClipState>& state) {
    if (!isGone(*state)) return false;
    state->Untrack();
    return true;
  });
}

// The player's own `clip` gets its state on the first search for its name. A state already in the
// list under that name comes first.
ClipState* ClipPlayer::FindState(const std::string& name) {
  for (const Ref<ClipState>& state : _states) {
    if (state->name == name) return state.Get();
  }
  if (!clip || clip->Name() != name) return nullptr;
  return _states.emplace_back(New<ClipState>(*clip, name)).Get();
}

ClipState& ClipPlayer::State(const std::string& name) {
  ClipState* state = FindState(name);
  if (!state) throw Error("\"{}\" has no clip named \"{}\"", Name(), name);
  return *state;
}

void ClipPlayer::PlayOwnClip() {
  if (!clip) throw Error("\"{}\" has no clip of its own to play", Name());
  Play(clip->Name());
}

// State throws for an unknown name before anything has changed. A clip started this way cancels
// all that is queued.
void ClipPlayer::CrossFade(const std::string& name, float seconds, ClipPlayMode mode) {
  Start(State(name), seconds, mode);
  _queue.clear();
}

void ClipPlayer::Enqueue(const std::string& name, ClipQueueMode when, ClipPlayMode mode) {
  ClipState& state = State(name);
  if (when == ClipQueueMode::Now) {
    // Rewinds the clip, as Start leaves the time of one that is already playing alone.
    state.Stop();
    Play(name, mode);
  } else {
    _queue.push_back({&state, mode});
  }
}

void ClipPlayer::Blend(const std::string& name, float weight, float seconds) {
  ClipState& state = State(name);
  // Has to come before FadeTo, which disables the state again when the target is 0 and there is no
  // time to fade. Other clips keep their weights.
  state.enabled = true;
  state.FadeTo(Clamp01(weight), seconds);
}

void ClipPlayer::StopAll() {
  _queue.clear();
  for (const Ref<ClipState>& state : _states) state->Stop();
}

bool ClipPlayer::IsPlaying(const std::string& name) {
  const ClipState* state = FindState(name);
  return state && state->enabled;
}

bool ClipPlayer::IsAnyPlaying() const {
  return !_queue.empty() || std::ranges::any_of(_states, [](const Ref<ClipState>& state) { return state->enabled; });
}

// The other enabled states that must give way: those in the same layer, or in any layer with
// StopAll. Start fades them out, and Step holds a queued clip back until there are none.
std::vector<ClipState*> ClipPlayer::Rivals(const ClipState& state, ClipPlayMode mode) const {
  std::vector<ClipState*> rivals;
  for (const Ref<ClipState>& other : _states) {
    if (other != &state && other->enabled && (mode == ClipPlayMode::StopAll || other->layer == state.layer))
      rivals.push_back(other.Get());
  }
  return rivals;
}

void ClipPlayer::Start(ClipState& state, float fadeSeconds, ClipPlayMode mode) {
  for (ClipState* rival : Rivals(state, mode)) rival->FadeTo(0, fadeSeconds);
  // A clip that runs backwards from rest begins at its end: at speed -1 and length 2 it starts
  // from 2. From 0, a Once clip would have run out at once.
  if (!state.enabled && state.speed < 0 && state.time == 0) state.time = state.Length();
  state.enabled = true;
  state.FadeTo(1, fadeSeconds);
}

void ClipPlayer::OnEnable() {
  _stepping = World::Current().On(FramePhase::Animation).Connect([this] { Step(); });
  if (playOnEnable && clip && !IsAnyPlaying()) PlayOwnClip();
}

void ClipPlayer::OnDisable() {
  _stepping.Disconnect();
  StopAll();
}

void ClipPlayer::Step() {
  if (!_queue.empty()) {
    // Copied out, since the entry is erased before its last use. Only the front is looked at, so
    // the queue keeps its order and starts at most one clip in a frame.
    const auto [next, mode] = _queue.front();
    if (!next->enabled && Rivals(*next, mode).empty()) {
      _queue.erase(_queue.begin());
      next->Stop();
      Start(*next, 0, mode);
    }
  }
  for (const Ref<ClipState>& state : _states) {
    if (state->enabled) state->Advance(GameTime::Delta());
  }
  // Sampling comes before the check for clips that have run out, so a clip that passes its end in
  // this frame is still shown before Stop rewinds it.
  Sample();
  for (const Ref<ClipState>& state : _states) {
    if (state->enabled && state->HasRunOut()) state->Stop();
  }
}

void ClipPlayer::Sample() {
  // Takes back what the last call added, with the clip, time and weight used then, as the states
  // have moved on since. Otherwise a clip that adds 1 to a number that no mixed clip sets would
  // add 1 more in every frame.
  for (const Addition& addition : std::exchange(_additions, {})) {
    if (addition.clip) addition.clip->Add(Owner(), addition.time, -addition.weight);
  }

  std::vector<ClipState*> mixed, added;
  for (const Ref<ClipState>& state : _states) {
    if (state->enabled && state->weight > 0)
      (state->blendMode == ClipBlendMode::Add ? added : mixed).push_back(state.Get());
  }
  Mix(std::move(mixed));
  for (const ClipState* state : added) {
    const Addition addition{state->clip, ShownTime(*state), Clamp01(state->weight)};
    _additions.push_back(addition);
    if (addition.clip) addition.clip->Add(Owner(), addition.time, addition.weight);
  }
}

// Each clip is laid over those before it with its share of the weight so far, which comes to their weighted mean.
// What a layer's weights leave of 1 is the weight of the layers below.
void ClipPlayer::Mix(std::vector<ClipState*> states) {
  std::ranges::stable_sort(states, {}, &ClipState::layer);
  float weightSoFar = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    const ClipState& state = *states[i];
    if (i > 0 && states[i - 1]->layer != state.layer) {
      float left = 1;
      // Needs the weights of the whole layer before its first clip is laid on. With 1 in the layer
      // below and 0.3 in this one, 0.7 is left, and the new clip gets 0.3 / (0.7 + 0.3) = 0.3.
      for (const ClipState* other : states) left -= other->layer == state.layer ? other->weight : 0;
      weightSoFar = Clamp01(left);
    }
    weightSoFar += state.weight;
    // Sample passes only weights above 0, so the divisor is never 0. The first clip gets its
    // weight over itself, 1, and is shown in full however small its weight. With 0.5 and then 0.25
    // in one layer, the second gets 0.25 / 0.75, a third.
    if (state.clip) state.clip->Sample(Owner(), ShownTime(state), state.weight / weightSoFar);
  }
}

}  // namespace parlour
