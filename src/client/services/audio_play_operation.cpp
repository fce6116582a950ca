/*
 * Follows a clip from start to end by polling. Create hands the operation to the dispatcher, Play
 * starts the source, and Step then checks on each visit whether the sound has ended or its time is
 * up. The finish and stop flags guard the completion callback.
 */
#include "client/services/audio_play_operation.h"

#include "client/host/core/main_thread_dispatcher.h"

namespace parlour {

void AudioPlayOperation::Describe(TypeBuilder<AudioPlayOperation, Resumable>& type) {
  type.Property("clip", [](const Self& self) { return self.m_clip; })
      .Property("audioSource", [](const Self& self) { return self.m_audioSource; })
      .Property("isFinish", [](const Self& self) { return self.m_isFinish; })
      .Property("isStop", [](const Self& self) { return self.m_isStop; })
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Subscribe", &Self::Subscribe)
      .Names("onComplete(operation)");
}

AudioPlayOperation::AudioPlayOperation(SoundSource& source, Ref<SoundClip> clip, float len)
    : m_audioSource(&source), m_clip(std::move(clip)), m_len(len) {
  source.SetClip(m_clip);
}

AudioPlayOperation& AudioPlayOperation::Play() {
  m_isStarted = true;
  // Clears the flags of an earlier run; the new start time restarts the limit as well.
  m_isFinish = m_isStop = false;
  m_startTime = GameTime::Real();
  m_audioSource->Play();
  return *this;
}

AudioPlayOperation& AudioPlayOperation::Stop() {
  if (m_isFinish || m_isStop) return *this;
  // Set before the callback runs, so a callback that calls Stop again returns at the check above.
  m_isFinish = m_isStop = true;
  mOnComplete(*this);
  return *this;
}

AudioPlayOperation& AudioPlayOperation::Subscribe(Callback<void(AudioPlayOperation&)> onComplete) {
  mOnComplete = std::move(onComplete);
  return *this;
}

bool AudioPlayOperation::Step() {
  if (m_isFinish || m_isStop) return false;
  // A source that has been destroyed plays no longer.
  if (!m_isStarted || (m_audioSource && m_audioSource->IsPlaying())) {
    // Before Play the start time is 0, so the operation just waits. Started at 10 with a limit of
    // 3, it ends at the first step from 13 on.
    const bool overdue = m_startTime > 0 && m_len > 0 && GameTime::Real() - m_startTime >= m_len;
    if (overdue) Stop();
    return !overdue;
  }
  // Leaves m_isStop false, which tells a natural end from Stop and from the time limit.
  m_isFinish = true;
  mOnComplete(*this);
  return false;
}

void AudioPlayUtil::Describe(TypeBuilder<AudioPlayUtil>& type) {
  type.Static("Create", &Create, Defaults(0)).Names("source, clip, len");
}

Ref<AudioPlayOperation> AudioPlayUtil::Create(SoundSource& source, Ref<SoundClip> clip, float len) {
  const auto operation = New<AudioPlayOperation>(source, std::move(clip), len);
  MainThreadDispatcher::AddRoutine(operation);
  return operation;
}

}  // namespace parlour
