#pragma once

#include "platform/media/sound_source.h"

namespace parlour {

/// Plays one clip on a source, and reports once when it has ended, has run past its time limit or was stopped.
class AudioPlayOperation final : public Resumable {
  PARLOUR_CLASS(AudioPlayOperation, Resumable, "AudioPlayOperation");

  /// A limit of 0 or less is none.
  AudioPlayOperation(SoundSource& source, Ref<SoundClip> clip, float len);

  AudioPlayOperation& Play();
  /// The source goes on sounding.
  AudioPlayOperation& Stop();
  AudioPlayOperation& Subscribe(Callback<void(AudioPlayOperation&)> onComplete);
  bool Step() override;

 private:
  Callback<void(AudioPlayOperation&)> mOnComplete;
  Ref<SoundSource> m_audioSource;
  Ref<SoundClip> m_clip;
  float m_len;
  float m_startTime = 0;
  bool m_isStarted = false;
  bool m_isFinish = false;
  bool m_isStop = false;
};

class AudioPlayUtil {
  PARLOUR_STATIC_CLASS(AudioPlayUtil, "AudioPlayUtil");

  /// The dispatcher steps the operation from now until it ends.
  static Ref<AudioPlayOperation> Create(SoundSource& source, Ref<SoundClip> clip, float len);
};

class iPhoneSpeaker {
  PARLOUR_STATIC_CLASS(iPhoneSpeaker, "iPhoneSpeaker") { type.Static("ForceToSpeaker", &ForceToSpeaker); }

  /// This platform has no earpiece to turn the sound away from.
  static void ForceToSpeaker() {}
};

}  // namespace parlour
