/*
 * Keeps a sound for scripts, either with all its samples in memory or streamed, with only its
 * format and length. Create makes both kinds, and Read is the single way to a script's reader,
 * called here for a clip in memory. The sound is shared with the playbacks, so SetSamples changes
 * it under the mixer's lock.
 */
#include "platform/media/sound_clip.h"

namespace parlour {

void SoundClip::Describe(TypeBuilder<SoundClip, Asset>& type) {
  type.Static("Create", &Create, Defaults(false, Reader(), PositionCallback()))
      .Names("name, frames, channels, rate, streamed, reader(samples), onPosition(frame)")
      .Property("samples", &Self::Frames)
      .Property("channels", &Self::Channels)
      .Property("sampleRate", &Self::Rate)
      .Property("length", &Self::Length)
      .Property("isStreamed", &Self::IsStreamed)
      .Method(
          "GetSamples",
          [](const SoundClip& clip, int firstFrame) {
            const auto all = clip.Samples();
            // The added 1 admits the end itself as a start, which gives an empty list.
            return std::vector(all.begin() + CheckIndex(firstFrame, clip.Frames() + 1) * clip.Channels(), all.end());
          },
          Defaults(0))
      .Names("firstFrame")
      .Method(
          "SetSamples",
          [](SoundClip& clip, const std::vector<float>& samples, int firstFrame) {
            clip.SetSamples(samples, firstFrame);
          },
          Defaults(0))
      .Names("samples, firstFrame");
}

SoundClip::SoundClip(Sound sound, std::string name)
    : _sound(std::make_shared<Sound>(std::move(sound))), _frames(static_cast<int>(_sound->Frames())) {
  SetName(std::move(name));
}

Ref<SoundClip> SoundClip::Create(std::string name, int frames, int channels, int rate, bool streamed, Reader reader,
                                 PositionCallback onPosition) {
  // A streamed clip gets 0 frames of storage, but a negative length is passed on so that Silent
  // still throws for it.
  const auto clip = New<SoundClip>(Sound::Silent(streamed ? std::min(frames, 0) : frames, channels, rate), name);
  // The constructor counted the stored frames, which are 0 for a streamed clip.
  clip->_frames = frames;
  clip->_streamed = streamed;
  clip->_reader = std::move(reader);
  clip->_onPosition = std::move(onPosition);
  if (!streamed && clip->_reader) {
    const std::vector<float> samples = clip->Read(frames);
    clip->SetSamples(samples);
    clip->_reader = nullptr;
  }
  return clip;
}

std::span<const float> SoundClip::Samples() const {
  if (_streamed) throw Error("a streamed clip holds no samples");
  return _sound->samples;
}

void SoundClip::SetSamples(std::span<const float> samples, int firstFrame) {
  const size_t first = CheckIndex(firstFrame, size_t{1} + _frames) * Channels();
  // With 100 stereo frames and a start at 90, first is 180 and at most 20 samples are copied.
  // Samples throws for a streamed clip before the lock is taken.
  const size_t count = std::min(samples.size(), Samples().size() - first);
  const auto lock = Mixer::Lock();
  std::copy_n(samples.begin(), count, _sound->samples.begin() + first);
}

std::vector<float> SoundClip::Read(int frames) const {
  const size_t count = static_cast<size_t>(frames) * Channels();
  const auto list = New<ListOf<float>>(std::vector<float>(count));
  _reader(*list);
  auto samples = Unbox<std::vector<float>>(Box(Ref<List>(list)));
  // The reader may have changed the length of the list; a short one is filled up with silence.
  samples.resize(count);
  return samples;
}

}  // namespace parlour
