#pragma once

#include <functional>

#include "base/signal.h"
#include "platform/motion/animation_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/tracked_reference.h"

namespace parlour {

/// Which other clips give way to one that is played.
enum class ClipPlayMode { StopLayer, StopAll };
PARLOUR_ENUM(ClipPlayMode, "Engine.ClipPlayMode", {"StopLayer", StopLayer}, {"StopAll", StopAll});

enum class ClipQueueMode { AfterOthers, Now };
PARLOUR_ENUM(ClipQueueMode, "Engine.ClipQueueMode", {"AfterOthers", AfterOthers}, {"Now", Now});

/// A clip is mixed with the others by its weight, or adds its change since time 0 to what they give.
enum class ClipBlendMode { Mix, Add };
PARLOUR_ENUM(ClipBlendMode, "Engine.ClipBlendMode", {"Mix", Mix}, {"Add", Add});

/// How one clip stands in one player. It is no longer tracked once the player has removed the clip or is gone.
class ClipState final : public TrackedReference {
  PARLOUR_CLASS(ClipState, TrackedReference, "Engine.ClipState");

  ClipState(AnimationClip& clip, std::string name) : clip(&clip), name(std::move(name)), wrapMode(clip.wrapMode) {}

  float Length() const { return clip ? clip->Length() : 0; }
  /// The time as a share of the length.
  float Progress() const { return Length() > 0 ? time / Length() : 0; }
  void SetProgress(float progress) { time = progress * Length(); }

  Ref<AnimationClip> clip;
  std::string name;
  ClipWrap wrapMode;
  ClipBlendMode blendMode = ClipBlendMode::Mix;
  /// It is playing.
  bool enabled = false;
  /// Not wrapped: it may lie outside the clip.
  float time = 0;
  /// Below 0 it runs backwards.
  float speed = 1;
  float weight = 0;
  /// A higher layer covers the lower ones as far as its weights reach.
  int layer = 0;

 private:
  friend class ClipPlayer;

  struct Fade {
    float target;
    float secondsLeft;
  };

  void FadeTo(float target, float seconds);
  void Advance(float delta);
  bool HasRunOut() const;
  void Stop();

  std::optional<Fade> _fade;
};

/// Plays clips on its object, in the animation phase. A clip goes by its name, and an unknown one is an error.
/// Whatever stops a clip also takes it back to time 0; switching the player off stops them all.
class ClipPlayer final : public Behaviour {
  PARLOUR_CLASS(ClipPlayer, Behaviour, "Engine.ClipPlayer");

  ~ClipPlayer() override;

  /// Takes the place of a clip of that name.
  void AddClip(AnimationClip& added, const std::string& name);
  void RemoveClip(const std::string& name);
  ClipState& State(const std::string& name);
  /// Null when there is none.
  ClipState* FindState(const std::string& name);

  /// A clip that is playing goes on from where it is.
  void Play(const std::string& name, ClipPlayMode mode = ClipPlayMode::StopLayer) { CrossFade(name, 0, mode); }
  void CrossFade(const std::string& name, float seconds, ClipPlayMode mode = ClipPlayMode::StopLayer);
  /// Plays it from its start when the clips that it would stop have ended. Playing anything else drops the queue.
  void Enqueue(const std::string& name, ClipQueueMode when, ClipPlayMode mode);
  /// Takes its weight to `weight`, and leaves the others alone.
  void Blend(const std::string& name, float weight, float seconds);
  void Stop(const std::string& name) { State(name).Stop(); }
  void StopAll();
  bool IsPlaying(const std::string& name);
  bool IsAnyPlaying() const;

  /// Shows the states as they are now.
  void Sample();

  /// What Play takes when it is given no name.
  Ref<AnimationClip> clip;
  /// Plays `clip` whenever the player comes to life.
  bool playOnEnable = true;

 private:
  struct Queued {
    Ref<ClipState> state;
    ClipPlayMode mode;
  };
  struct Addition {
    Ref<AnimationClip> clip;
    float time;
    float weight;
  };

  void OnEnable() override;
  void OnDisable() override;
  std::vector<Ref<AnimationClip>> Clips() const;
  void SetClips(const std::vector<Ref<AnimationClip>>& clips);
  void PlayOwnClip();
  void Start(ClipState& state, float fadeSeconds, ClipPlayMode mode);
  std::vector<ClipState*> Rivals(const ClipState& state, ClipPlayMode mode) const;
  void Step();
  void Mix(std::vector<ClipState*> states);
  /// Lets go of the states for which `isGone` is true.
  void Forget(const std::function<bool(const ClipState&)>& isGone);

  std::vector<Ref<ClipState>> _states;
  std::vector<Queued> _queue;
  /// What the last sample added, which the next takes back first.
  std::vector<Addition> _additions;
  Connection _stepping;
};

}  // namespace parlour
