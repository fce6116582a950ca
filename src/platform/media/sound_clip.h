#pragma once

#include "platform/assets/asset.h"
#include "platform/media/mixer.h"
#include "platform/meta/collections.h"

namespace parlour {

/// A sound in memory, or a streamed one, which asks a script for its samples while it plays.
class SoundClip final : public Asset {
  PARLOUR_CLASS(SoundClip, Asset, "Engine.SoundClip");

  /// Fills the list, which comes full of silence, with the next samples.
  using Reader = Callback<void(List&)>;
  /// Is told the frame at which a streamed clip's reader is to go on.
  using PositionCallback = Callback<void(int)>;

  explicit SoundClip(Sound sound, std::string name = {});
  /// Unless the clip is streamed, a reader is asked once, for all of it.
  static Ref<SoundClip> Create(std::string name, int frames, int channels, int rate, bool streamed = false,
                               Reader reader = {}, PositionCallback onPosition = {});

  /// Samples per channel.
  int Frames() const { return _frames; }
  int Channels() const { return _sound->channels; }
  int Rate() const { return _sound->rate; }
  /// In seconds.
  float Length() const { return static_cast<float>(_frames) / static_cast<float>(Rate()); }
  bool IsStreamed() const { return _streamed; }

  /// Without samples for a streamed clip.
  std::shared_ptr<const Sound> GetSound() const { return _sound; }
  /// Throws for a streamed clip.
  std::span<const float> Samples() const;
  /// What does not fit is left out. Playbacks under way hear the change.
  void SetSamples(std::span<const float> samples, int firstFrame = 0);
  /// Asks the reader.
  std::vector<float> Read(int frames) const;
  void SeekReader(int frame) const { _onPosition(frame); }

 private:
  std::shared_ptr<Sound> _sound;
  int _frames;
  bool _streamed = false;
  Reader _reader;
  PositionCallback _onPosition;
};

}  // namespace parlour
