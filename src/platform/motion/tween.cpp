/*
 * Turns passing time into a position along a tween's loops, and that position into the share that
 * a subclass shows. Advance adds the frame's step, while Seek, Complete and Rewind jump; all of
 * them go through MoveTo, which runs the start and play hooks, shows the state and then runs the
 * other hooks. Since a hook may move or kill its own tween, MoveTo stops once a newer move has
 * overtaken it. Killing goes through End, which takes effect once.
 */
#include "platform/motion/tween.h"

#include "base/log.h"
#include "platform/scene/game_time.h"

namespace parlour {
namespace {

/// Keeps a tween from taking a frame more because 0.1f is a little more than a tenth.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void Tween::Describe(TypeBuilder<Tween, AsyncOperation>& type) {
  type.Method("SetDelay", &Tween::SetDelay)
      .Names("seconds")
      .Method("SetEase", Overload<Ease>(&Tween::SetEase))
      .Names("ease")
      .Method("SetEase", Overload<AnimationCurve&>(&Tween::SetEase))
      .Names("curve")
      .Method("SetLoops", &Tween::SetLoops, Defaults(LoopKind::Restart))
      .Names("count, kind")
      .Method("SetAutoKill", &Tween::SetAutoKill, Defaults(true))
      .Names("autoKill")
      .Method("SetUnscaledTime", &Tween::SetUnscaledTime, Defaults(true))
      .Names("unscaled")
      .Method("SetTarget", &Tween::SetTarget)
      .Names("target")
      .Method("From", &Tween::From)
      .Method("SetRelative", &Tween::SetRelative)
      .Method("SetSnapping", &Tween::SetSnapping, Defaults(true))
      .Names("snapping")
      .Method("OnStart", &Tween::OnStart)
      .Names("hook")
      .Method("OnPlay", &Tween::OnPlay)
      .Names("hook")
      .Method("OnUpdate", &Tween::OnUpdate)
      .Names("hook")
      .Method("OnLoop", &Tween::OnLoop)
      .Names("hook")
      .Method("OnComplete", &Tween::OnComplete)
      .Names("hook")
      .Method("OnKill", &Tween::OnKill)
      .Names("hook")
      .Method("Play", &Tween::Play)
      .Method("Pause", &Tween::Pause)
      .Method("Rewind", &Tween::Rewind)
      .Method("Restart", &Tween::Restart)
      .Method("Seek", &Tween::Seek)
      .Names("seconds")
      .Method("Complete", &Tween::Complete)
      .Method("Kill", &Tween::Kill, Defaults(false))
      .Names("complete")
      .Property("target", &Tween::Target)
      .Property("isAlive", &Tween::IsAlive)
      .Property("isPlaying", &Tween::IsPlaying)
      .Property("isComplete", &Tween::IsComplete)
      .Property("duration", &Tween::Duration)
      .Property("elapsed", &Tween::Elapsed);
}

Tween::Tween(Object* subject, float duration, Ease ease)
    : _subject(subject), _target(subject), _duration(UsableTime(duration)), _ease(ease) {}

// NaN fails the comparison and becomes 0, as a negative time does; infinity is cut to the largest
// float.
double Tween::UsableTime(float seconds) {
  return seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0;
}

Tween& Tween::SetDelay(float seconds) {
  _delay = UsableTime(seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  // ShareAt prefers a curve to the ease, so one left here would hide the new ease.
  _curve = nullptr;
  return *this;
}

Tween& Tween::SetEase(AnimationCurve& curve) {
  _curve = &curve;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopKind kind) {
  _loops = count < 0 ? kEndless : std::max(count, 1);
  _loopKind = kind;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  _unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  _target = std::move(target);
  return *this;
}

Tween& Tween::From() { throw Error("only the tween of a value can run from its end"); }
Tween& Tween::SetRelative() { throw Error("only the tween of a value can be relative"); }
Tween& Tween::SetSnapping(bool) { throw Error("only the tween of a value can snap"); }

Tween& Tween::SetHook(Action& slot, Action hook) {
  // End has emptied the hooks of a killed tween, and one stored later would never run.
  if (!_killed) slot = std::move(hook);
  return *this;
}

Tween& Tween::Play() {
  _paused = false;
  return *this;
}

Tween& Tween::Pause() {
  if (_inSequence) return *this;
  _paused = true;
  _playAnnounced = false;
  return *this;
}

// Pause makes the play hook due again and clearing _waited brings the delay back, but _started
// stays set, so the start hook does not repeat.
void Tween::Rewind() {
  if (_inSequence) return;
  Pause();
  _waited = 0;
  MoveTo(kBefore);
}

void Tween::Restart() {
  Rewind();
  Play();
}

void Tween::Seek(float seconds) {
  if (!_inSequence) MoveTo(UsableTime(seconds));
}

void Tween::Complete() {
  if (!_inSequence && std::isfinite(Length())) MoveTo(Length());
}

void Tween::Kill(bool complete) {
  if (complete) Complete();
  // Asked after Complete, because its hooks may have destroyed the target.
  End(!IsOrphaned());
}

// Three loops of 0.5 s give 1.5. An endless tween without duration has length 0 and so completes
// instead of dividing by 0.
double Tween::Length() const {
  return _loops == kEndless && _duration > 0 ? std::numeric_limits<double>::infinity()
                                             : _duration * std::max(_loops, 1);
}

// The end of the last loop belongs to that loop.
double Tween::LoopAt(double position) const {
  // With three loops of 0.5 s, position 1.5 would otherwise fall in loop 3, while the last is loop
  // 2.
  if (position >= Length()) return std::max(_loops, 1) - 1;
  return position > 0 ? std::floor(position / _duration) : 0;
}

// With Yoyo and two loops of 2 s, position 2.5 lies in loop 1 at t = 0.25, which is turned into
// 0.75; position 4 gives 0, back at the start.
std::optional<float> Tween::ShareAt(double position) const {
  if (position == kBefore) return std::nullopt;
  const double loop = LoopAt(position);
  float t = position >= Length() ? 1 : static_cast<float>(position / _duration - loop);
  if (RunsBackwards(loop)) t = 1 - t;
  return _curve ? _curve->Evaluate(t * _curve->Duration()) : Eased(_ease, t);
}

void Tween::Advance() {
  // Comes before the test for a pause, so that a paused tween also ends with its target.
  if (IsOrphaned()) return End(false);
  const double step = _unscaled ? GameTime::UnscaledDelta() : GameTime::Delta();
  if (_paused || IsComplete()) return;
  if (_position != kBefore) return MoveTo(_position + step);
  _waited += step;
  // Time beyond the delay counts: 0.52 s waited for a delay of 0.5 starts at 0.02. The tolerance
  // can leave a tiny negative rest, which MoveTo would take for kBefore, hence the max.
  if (_waited + kTimeTolerance >= _delay) MoveTo(std::max(_waited - _delay, 0.0));
}

void Tween::MoveTo(double position) {
  // Snaps to the exact kBefore or Length, because ShareAt and IsComplete compare for equality.
  if (position < 0) {
    position = kBefore;
  } else if (position + kTimeTolerance >= Length()) {
    position = Length();
  }
  if (_killed || position == _position) return;
  if (IsOrphaned()) return End(false);

  const NestingGuard guard;
  const uint64_t move = ++_moveCount;
  const auto goesOn = [&] { return move == _moveCount && IsAlive(); };
  const auto run = [&](const Action& hook) {
    if (hook) Guarded(hook);
    return goesOn();
  };

  // Both flags are set before their hook runs, so a hook that moves the tween does not call itself
  // again. Moving backwards announces no play.
  if (!std::exchange(_started, true) && !run(_hooks.start)) return;
  if (position > _position && !std::exchange(_playAnnounced, true) && !run(_hooks.play)) return;

  // Stored before showing, so that code called from there already sees the new position.
  const double previous = std::exchange(_position, position);
  if (!Guarded([&] { ShowMove(previous, position); })) return End(true);
  if (!goesOn() || !run(_hooks.update)) return;
  // Completion is tested apart, since LoopAt does not rise at the end of the last loop. Passing
  // several loops in one move still gives one call.
  if ((IsComplete() || LoopAt(position) > LoopAt(previous)) && !run(_hooks.loop)) return;
  if (IsComplete() && run(_hooks.complete) && _autoKill && !_inSequence) End(true);
}

void Tween::ShowMove(double from, double to) {
  const double fromLoop = LoopAt(from), toLoop = LoopAt(to);
  if (fromLoop != toLoop) {
    const uint64_t move = _moveCount;
    // Going forward out of a backwards Yoyo loop leaves it at its start: true != true is false.
    LeaveLoop((toLoop > fromLoop) != RunsBackwards(fromLoop), _loopKind != LoopKind::Yoyo && toLoop > fromLoop);
    if (move != _moveCount) return;
  }
  if (!_killed) Show(ShareAt(to));
}

void Tween::End(bool withHooks) {
  if (std::exchange(_killed, true)) return;
  // Taken out before OnEnd, so the kill hook survives whatever that does, and all hooks are
  // released on return.
  const Hooks hooks = std::exchange(_hooks, {});
  OnEnd(withHooks);
  if (withHooks) Guarded(hooks.kill);
}

}  // namespace parlour
