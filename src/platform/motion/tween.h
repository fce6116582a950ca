#pragma once

#include "platform/motion/animation_curve.h"
#include "platform/motion/ease.h"
#include "platform/scene/resumable.h"

namespace parlour {

enum class LoopKind { Restart, Yoyo };
PARLOUR_ENUM(LoopKind, "Tweening.LoopKind", {"Restart", Restart}, {"Yoyo", Yoyo});

/// A change over time; Tweens makes them. It plays by itself from the next animation phase on, and is killed when it
/// completes. A killed tween is harmless: whatever is asked of it does nothing. When its target is destroyed it is
/// killed without any hook. A routine that awaits it goes on when it is complete or killed.
///
/// A hook may do anything, also to its own tween; what it throws is logged.
class Tween : public AsyncOperation {
  PARLOUR_CLASS(Tween, AsyncOperation, "Tweening.Tween");

  static constexpr int kEndless = -1;

  /// Comes once, not before every loop.
  Tween& SetDelay(float seconds);
  /// At first OutQuad, and Linear for a sequence.
  Tween& SetEase(Ease ease);
  /// The curve, from time 0 to its last key, gives the share of the way.
  Tween& SetEase(AnimationCurve& curve);
  /// How often it plays in all; a negative count is endless. With Yoyo every second loop runs backwards.
  Tween& SetLoops(int count, LoopKind kind = LoopKind::Restart);
  /// Off, it stays when it is complete, and can be played again.
  Tween& SetAutoKill(bool autoKill);
  /// On, it ignores the time scale.
  Tween& SetUnscaledTime(bool unscaled);
  /// What it is found by; at first, the object that it changes.
  Tween& SetTarget(Ref<Object> target);
  const Ref<Object>& Target() const { return _target; }

  // These three are for the tween of a value, before it starts. They throw for a sequence.
  /// Jumps at once to the value that was to be the end, and moves from there to the present one.
  virtual Tween& From();
  /// The end is counted from where it starts.
  virtual Tween& SetRelative();
  /// Only whole numbers are written.
  virtual Tween& SetSnapping(bool snapping);

  /// Once, when it first moves, after its delay.
  Tween& OnStart(Action hook) { return SetHook(_hooks.start, std::move(hook)); }
  /// After the start hook, and whenever it moves again after a pause or a restart.
  Tween& OnPlay(Action hook) { return SetHook(_hooks.play, std::move(hook)); }
  Tween& OnUpdate(Action hook) { return SetHook(_hooks.update, std::move(hook)); }
  /// When a loop has ended; once a frame at most.
  Tween& OnLoop(Action hook) { return SetHook(_hooks.loop, std::move(hook)); }
  Tween& OnComplete(Action hook) { return SetHook(_hooks.complete, std::move(hook)); }
  Tween& OnKill(Action hook) { return SetHook(_hooks.kill, std::move(hook)); }

  // A tween in a sequence follows that, and heeds none of these but Kill.
  Tween& Play();
  Tween& Pause();
  /// Back to before its delay, paused.
  void Rewind();
  void Restart();
  /// To so many seconds after its delay, with the hooks that lie on the way.
  void Seek(float seconds);
  /// To the end, with the hooks that lie on the way. An endless tween has no end, and goes on.
  void Complete();
  void Kill(bool complete = false);

  bool IsAlive() const { return !_killed && !IsOrphaned(); }
  bool IsPlaying() const { return IsAlive() && !_paused && !IsComplete(); }
  bool IsComplete() const { return _position == Length(); }
  bool IsDone() override { return !IsAlive() || IsComplete(); }
  float Progress() override { return IsComplete() ? 1 : Clamp01(Elapsed() / Length()); }
  /// Of one loop.
  float Duration() const { return static_cast<float>(_duration); }
  /// Over all loops, without the delay.
  float Elapsed() const { return static_cast<float>(std::max(_position, 0.0)); }

 protected:
  /// `subject` is the object that it changes, if there is one.
  Tween(Object* subject, float duration, Ease ease);

  /// Shows the state at that share of the way, which an ease may take beyond 0 and 1; none is the state before it.
  virtual void Show(std::optional<float> share) = 0;
  /// Comes before Show when that is in another loop. With `startsOver` the new loop begins at the start again.
  virtual void LeaveLoop(bool /*atEnd*/, bool /*startsOver*/) {}
  /// It has been killed.
  virtual void OnEnd(bool /*withHooks*/) {}
  virtual bool IsOrphaned() const { return _subject.WasDestroyed() || _target.WasDestroyed(); }

 private:
  friend class Sequence;
  friend class TweenSystem;

  /// The position before the start. Unlike at 0, what takes no time at the very start has not happened yet.
  static constexpr double kBefore = -1;

  struct Hooks {
    Action start, play, update, loop, complete, kill;
  };

  /// Finite and not negative.
  static double UsableTime(float seconds);
  Tween& SetHook(Action& slot, Action hook);
  /// Of all loops.
  double Length() const;
  double LoopAt(double position) const;
  bool RunsBackwards(double loop) const { return _loopKind == LoopKind::Yoyo && std::fmod(loop, 2) == 1; }
  std::optional<float> ShareAt(double position) const;

  void Advance();
  void MoveTo(double position);
  void ShowMove(double from, double to);
  void End(bool withHooks);

  Ref<Object> _subject;
  Ref<Object> _target;
  double _duration;
  double _delay = 0;
  Ease _ease;
  Ref<AnimationCurve> _curve;
  int _loops = 1;
  LoopKind _loopKind = LoopKind::Restart;
  Hooks _hooks;

  double _waited = 0;
  double _position = kBefore;
  /// Tells a move that a hook has overtaken it with another.
  uint64_t _moveCount = 0;
  bool _autoKill = true;
  bool _unscaled = false;
  bool _inSequence = false;
  bool _started = false;
  bool _playAnnounced = false;
  bool _paused = false;
  bool _killed = false;
};

}  // namespace parlour
