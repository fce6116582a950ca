#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace parlour {

/// Samples from -1 to 1, with the channels interleaved. A frame is one sample of each channel.
struct Sound {
  static constexpr int kMaxChannels = 8;
  static constexpr int kMaxRate = 384'000;
  static constexpr int64_t kMaxSamples = 1 << 27;

  /// Silence. Throws for an absurd length, number of channels or rate.
  static Sound Silent(int64_t frames, int channels, int rate);
  /// Reads a file of any format that the sound library knows. Throws when it cannot.
  static Sound Decode(std::string_view bytes);

  int64_t Frames() const { return std::ssize(samples) / channels; }

  int channels = 1;
  int rate = 44'100;
  std::vector<float> samples;
};

/// One sound on its way through the mixer, which plays it for as long as someone holds it. Usable on any thread.
class Playback {
 public:
  struct Controls {
    float volume = 1;
    /// The speed too; from 0 to 8.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  /// Whoever changes the samples meanwhile holds Mixer::Lock.
  static std::shared_ptr<Playback> Start(std::shared_ptr<const Sound> sound, Controls controls, double fromSeconds = 0);
  /// Plays what Queue is given. It waits whenever it has run dry, and ends only after Finish.
  static std::shared_ptr<Playback> StartStream(int channels, int rate, Controls controls);

  void SetControls(Controls controls);
  bool HasEnded() const;
  /// How far into the sound or the stream it is.
  double Seconds() const;

  // For a stream.
  void Queue(std::span<const float> samples);
  double QueuedSeconds() const;
  void Finish();

 private:
  friend class Mixer;

  Playback() = default;
  static std::shared_ptr<Playback> Enter(Playback playback, Controls controls);
  /// Without `output` only the time passes.
  void Advance(int64_t frames, float* output);
  float SampleAt(int channel) const;

  std::shared_ptr<const Sound> _sound;
  /// The same sound, for a stream.
  Sound* _queue = nullptr;
  Controls _controls;
  /// In frames.
  double _position = 0;
  int64_t _framesDropped = 0;
  bool _moreToCome = false;
  bool _ended = false;
};

/// Adds up the playbacks, on whichever thread asks.
class Mixer {
 public:
  static constexpr int kRate = 48'000;
  static constexpr int kChannels = 2;

  static void Mix(std::span<float> output);
  /// Lets the time of so many frames pass unheard.
  static void Skip(int64_t frames);
  static bool IsIdle();
  [[nodiscard]] static std::unique_lock<std::mutex> Lock();

 private:
  static void Advance(int64_t frames, float* output);
};

}  // namespace parlour
