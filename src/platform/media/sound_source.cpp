/*
 * Keeps one main voice and a list of one-shots, and starts each through Begin. A clip that is not
 * streamed goes to its playback whole; a streamed one is fed piece by piece by the routine Feed,
 * once a frame, until its playback is gone or the clip has run out. The settings live in the
 * source, and a change to them reaches voices already in play only through ApplyControls.
 */
#include "platform/media/sound_source.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

/// How far ahead a streamed clip is read: more than a slow frame lasts.
constexpr double kStreamLeadSeconds = 0.3;
// At 48,000 frames a second the lead is 14,400 frames, so an empty queue takes eight pieces: seven
// give only 14,336.
constexpr int kStreamPieceFrames = 2048;

}  // namespace

template <auto setting>
void SoundSource::DescribeSetting(TypeBuilder<SoundSource, SoundBehaviour>& type, std::string_view name) {
  type.Property(
      name, [](const SoundSource& source) { return source.*setting; },
      [](SoundSource& source, std::remove_reference_t<decltype(SoundSource().*setting)> value) {
        source.*setting = value;
        source.ApplyControls();
      },
      kSaved | kScript);
}

void SoundSource::Describe(TypeBuilder<SoundSource, SoundBehaviour>& type) {
  DescribeSetting<&Self::_volume>(type, "volume");
  DescribeSetting<&Self::_pitch>(type, "pitch");
  DescribeSetting<&Self::_loop>(type, "loop");
  DescribeSetting<&Self::_mute>(type, "mute");
  type.Property("clip", &Self::Clip, &Self::SetClip, kSaved | kScript)
      .Field("playOnEnable", &Self::playOnEnable, kSaved | kScript)
      .Property("time", &Self::Time, &Self::SetTime, kScript)
      .Property("isPlaying", &Self::IsPlaying)
      .Method("Play", &Self::Play)
      .Method("PlayOneShot", &Self::PlayOneShot, Defaults(1))
      .Names("clip, volume")
      .Method("Stop", &Self::Stop)
      .Method("Pause", [](SoundSource& source) { source.SetPaused(true); })
      .Method("Resume", [](SoundSource& source) { source.SetPaused(false); });
}

void SoundSource::SetClip(Ref<SoundClip> clip) {
  // Setting the same clip again leaves it playing.
  if (std::exchange(_clip, clip) == clip) return;
  _main = {};
  _startTime = 0;
}

void SoundSource::Play() {
  const bool wasPaused = _paused;
  SetPaused(false);
  // A paused main voice just goes on. One that is playing unpaused starts over, since only
  // `wasPaused` returns early.
  if ((wasPaused && !_main.IsOver()) || !CanPlay(_clip)) return;
  Begin(_main, *_clip, std::exchange(_startTime, 0));
}

void SoundSource::PlayOneShot(const Ref<SoundClip>& clip, float volume) {
  if (!CanPlay(clip)) return;
  Voice voice{.volume = volume};
  Begin(voice, *clip, 0);
  // Ended one-shots are swept out here, when the next one starts. The pause is left alone, so a
  // one-shot begun while paused waits for the resume.
  std::erase_if(_oneShots, std::mem_fn(&Voice::IsOver));
  if (IsLive()) _oneShots.push_back(std::move(voice));
}

void SoundSource::Stop() {
  _main = {};
  _oneShots.clear();
  _paused = false;
  _startTime = 0;
}

void SoundSource::SetPaused(bool paused) {
  // IsPlaying is false during a pause, so `_paused` is tested too, or a second pause would resume.
  // With nothing playing, a pause has no effect.
  _paused = paused && (_paused || IsPlaying());
  ApplyControls();
}

bool SoundSource::IsPlaying() const {
  return !_paused && !(_main.IsOver() && std::ranges::all_of(_oneShots, &Voice::IsOver));
}

float SoundSource::Time() const {
  if (_main.IsOver() || !_clip || _clip->Frames() == 0) return _startTime;
  // A stream counts from where it began. A looping 10 s clip streamed from 8 s is at fmod(8 + 5,
  // 10) = 3 s after 5 s.
  return static_cast<float>(std::fmod(_main.offset + _main.playback->Seconds(), _clip->Length()));
}

void SoundSource::SetTime(float seconds) {
  // Unlike std::clamp, this pair turns NaN into 0.
  seconds = _clip ? std::fmin(std::fmax(seconds, 0.0f), _clip->Length()) : 0;
  if (_main.IsOver() || !_clip) {
    _startTime = seconds;
  } else {
    Begin(_main, *_clip, seconds);
  }
}

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

bool SoundSource::CanPlay(const Ref<SoundClip>& clip) const {
  if (clip && !IsLive()) Log::Warning("the sound source \"{}\" cannot play while it is switched off", Name());
  return clip && IsLive();
}

void SoundSource::Begin(Voice& voice, SoundClip& clip, float fromSeconds) {
  voice.offset = clip.IsStreamed() ? fromSeconds : 0;
  if (!clip.IsStreamed()) {
    voice.playback = Playback::Start(clip.GetSound(), ControlsOf(voice), fromSeconds);
    return;
  }
  voice.playback = Playback::StartStream(clip.Channels(), clip.Rate(), ControlsOf(voice));
  const int frame = std::min(Truncate(double{fromSeconds} * clip.Rate()), clip.Frames());
  // Only the main voice passes itself on as the looper, so one-shots end after one pass.
  World::Current().StartRoutine(Feed(voice.playback, &clip, frame, &voice == &_main ? this : nullptr));
}

Routine SoundSource::Feed(std::weak_ptr<Playback> stream, Ref<SoundClip> clip, int frame, Ref<SoundSource> looper) {
  bool mustSeek = true;
  const auto topUp = [&](Playback& playback) {
    while (clip && frame < clip->Frames() && playback.QueuedSeconds() < kStreamLeadSeconds) {
      if (std::exchange(mustSeek, false)) clip->SeekReader(frame);
      const int count = std::min(kStreamPieceFrames, clip->Frames() - frame);
      playback.Queue(clip->Read(count));
      frame += count;
      // The loop setting is read at the end of each pass, so switching it off lets the current
      // pass finish. A new pass needs a seek, while the pieces within one are read in sequence.
      mustSeek = clip && frame == clip->Frames() && looper && looper->_loop;
      if (mustSeek) frame = 0;
    }
  };
  while (auto playback = stream.lock()) {
    if (!Guarded([&] { topUp(*playback); }) || !clip || frame == clip->Frames()) co_return playback->Finish();
    // Held across the wait, this pointer would keep the playback alive, and the loop would never
    // see its voice let go.
    playback.reset();
    co_await NextFrame();
  }
}

Playback::Controls SoundSource::ControlsOf(const Voice& voice) const {
  return {_mute ? 0 : Clamp01(_volume) * voice.volume, _pitch, _loop && &voice == &_main, _paused};
}

void SoundSource::ApplyControls() const {
  if (_main.playback) _main.playback->SetControls(ControlsOf(_main));
  for (const Voice& voice : _oneShots) voice.playback->SetControls(ControlsOf(voice));
}

}  // namespace parlour
