#pragma once

#include "platform/media/sound_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

namespace parlour {

class SoundBehaviour : public Behaviour {
  PARLOUR_CLASS(SoundBehaviour, Behaviour, "Engine.SoundBehaviour") {}

 protected:
  SoundBehaviour() = default;
};

/// Plays its clip, and any number of one-shots beside it, for as long as it is live. The time scale does not count.
class SoundSource final : public SoundBehaviour {
  PARLOUR_CLASS(SoundSource, SoundBehaviour, "Engine.SoundSource");

  SoundClip* Clip() const { return _clip.Get(); }
  /// Another clip stops the one that plays.
  void SetClip(Ref<SoundClip> clip);

  /// From the start, or from the time that was set while it was stopped.
  void Play();
  void PlayOneShot(const Ref<SoundClip>& clip, float volume = 1);
  // These three include the one-shots.
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const;

  /// In seconds from the start of the clip.
  float Time() const;
  void SetTime(float seconds);

  bool playOnEnable = true;

 private:
  struct Voice {
    bool IsOver() const { return !playback || playback->HasEnded(); }

    std::shared_ptr<Playback> playback;
    float volume = 1;
    /// Where in a streamed clip its stream began.
    float offset = 0;
  };

  template <auto setting>
  static void DescribeSetting(TypeBuilder<SoundSource, SoundBehaviour>& type, std::string_view name);
  static Routine Feed(std::weak_ptr<Playback> stream, Ref<SoundClip> clip, int frame, Ref<SoundSource> looper);

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  bool CanPlay(const Ref<SoundClip>& clip) const;
  void Begin(Voice& voice, SoundClip& clip, float fromSeconds);
  Playback::Controls ControlsOf(const Voice& voice) const;
  void ApplyControls() const;

  Ref<SoundClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _paused = false;
  float _startTime = 0;
  Voice _main;
  std::vector<Voice> _oneShots;
};

}  // namespace parlour
