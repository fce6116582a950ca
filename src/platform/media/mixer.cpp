/*
 * Mixes any number of playbacks into stereo, resampling each to the mixer's rate. Start and
 * StartStream both enter a playback into a shared list, and Mix or Skip then moves every entry on
 * and drops those that have ended or that nobody holds. One mutex guards the list, the state of
 * the playbacks and the queued samples, so controls and samples may come from other threads than
 * the one that mixes.
 */
#include "platform/media/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/maths.h"

namespace parlour {
namespace {

constexpr float kMaxPitch = 8;

std::mutex mutex;
// Weak, so that letting go of a playback is enough to silence it; its entry goes at the next
// Advance.
std::vector<std::weak_ptr<Playback>> playbacks;

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
  // Gives b at t = 0 and c at t = 1, so whole positions yield the samples unchanged.
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

Sound Sound::Silent(int64_t frames, int channels, int rate) {
  if (channels < 1 || channels > kMaxChannels) throw Error("a sound cannot have {} channels", channels);
  if (rate < 1 || rate > kMaxRate) throw Error("a sound cannot have a sample rate of {}", rate);
  // Dividing the limit instead of multiplying the frames rules out an overflow. Two channels may
  // have 67,108,864 frames each.
  if (frames < 0 || frames > kMaxSamples / channels) throw Error("a sound cannot be {} samples long", frames);
  return {channels, rate, std::vector<float>(frames * channels)};
}

std::shared_ptr<Playback> Playback::Start(std::shared_ptr<const Sound> sound, Controls controls, double fromSeconds) {
  Playback playback;
  // The fmax also turns a NaN into 0. This has to come before the sound is moved away.
  playback._position = std::fmin(std::fmax(fromSeconds * sound->rate, 0), sound->Frames());
  playback._sound = std::move(sound);
  return Enter(std::move(playback), controls);
}

std::shared_ptr<Playback> Playback::StartStream(int channels, int rate, Controls controls) {
  const auto queue = std::make_shared<Sound>(Sound::Silent(0, channels, rate));
  Playback playback;
  playback._sound = queue;
  playback._queue = queue.get();
  playback._moreToCome = true;
  return Enter(std::move(playback), controls);
}

std::shared_ptr<Playback> Playback::Enter(Playback playback, Controls controls) {
  auto entered = std::make_shared<Playback>(std::move(playback));
  // Takes the mutex itself, which is not recursive, so it must come before the lock below.
  entered->SetControls(controls);
  const std::lock_guard lock(mutex);
  playbacks.push_back(entered);
  return entered;
}

void Playback::SetControls(Controls controls) {
  const std::lock_guard lock(mutex);
  // Pitch is clamped to 0 through 8. A stream cannot loop, since its played frames are thrown
  // away.
  _controls = {Clamp01(controls.volume), Clamp01(controls.pitch / kMaxPitch) * kMaxPitch, controls.loop && !_queue,
               controls.paused};
}

bool Playback::HasEnded() const {
  const std::lock_guard lock(mutex);
  return _ended;
}

double Playback::Seconds() const {
  const std::lock_guard lock(mutex);
  return (_framesDropped + _position) / _sound->rate;
}

void Playback::Queue(std::span<const float> samples) {
  const std::lock_guard lock(mutex);
  if (!_moreToCome) return;
  // The frame before the position stays, for the interpolation.
  const int64_t played = std::max<int64_t>(static_cast<int64_t>(_position) - 1, 0);
  std::vector<float>& queued = _queue->samples;
  // At position 100.5, played is 99: those frames go, the position becomes 1.5 and _framesDropped
  // grows by 99, so Seconds stays as it was.
  queued.erase(queued.begin(), queued.begin() + played * _queue->channels);
  queued.insert(queued.end(), samples.begin(), samples.end());
  _position -= played;
  _framesDropped += played;
}

double Playback::QueuedSeconds() const {
  const std::lock_guard lock(mutex);
  return (_sound->Frames() - _position) / _sound->rate;
}

void Playback::Finish() {
  const std::lock_guard lock(mutex);
  _moreToCome = false;
}

void Playback::Advance(int64_t frames, float* output) {
  if (_controls.paused) return;
  // Source frames per output frame: a rate of 44,100 at pitch 1 gives 0.91875.
  const double step = double{_controls.pitch} * _sound->rate / Mixer::kRate;
  const auto length = static_cast<double>(_sound->Frames());
  const auto move = [&](double distance) {
    _position += distance;
    if (_position >= length) _position = _controls.loop && length > 0 ? std::fmod(_position, length) : length;
  };

  // Skipping covers the whole distance at once. Before mixing, the move by 0 brings a loop that
  // starts at its very end back to the beginning.
  move(output ? 0 : step * frames);
  for (; output && step > 0 && frames > 0 && _position < length; --frames, move(step)) {
    const float left = SampleAt(0);
    *output++ += left * _controls.volume;
    *output++ += (_sound->channels > 1 ? SampleAt(1) : left) * _controls.volume;
  }
  // A stream that has run dry rests at its end and goes on once more is queued, until Finish
  // clears _moreToCome.
  _ended = _position >= length && !_moreToCome;
}

float Playback::SampleAt(int channel) const {
  const int64_t length = _sound->Frames();
  const auto at = [&](int64_t frame) {
    // The curve needs one frame before the position and two after it. Past an edge, a loop takes
    // them from the other end, and other sounds repeat the edge frame.
    if (frame < 0 || frame >= length) frame = _controls.loop ? (frame + length) % length : frame < 0 ? 0 : length - 1;
    return _sound->samples[frame * _sound->channels + channel];
  };
  const auto frame = static_cast<int64_t>(_position);
  return Interpolate(at(frame - 1), at(frame), at(frame + 1), at(frame + 2), static_cast<float>(_position - frame));
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  Advance(std::ssize(output) / kChannels, output.data());
  // Added playbacks can exceed the range, and clamp alone would let a NaN through.
  for (float& sample : output) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Skip(int64_t frames) { Advance(frames, nullptr); }

bool Mixer::IsIdle() {
  const std::lock_guard lock(mutex);
  return playbacks.empty();
}

// While the caller holds this, it must not call the functions here that lock, or it would wait for
// itself.
std::unique_lock<std::mutex> Mixer::Lock() { return std::unique_lock(mutex); }

void Mixer::Advance(int64_t frames, float* output) {
  const std::lock_guard lock(mutex);
  std::erase_if(playbacks, [&](const std::weak_ptr<Playback>& entry) {
    const auto playback = entry.lock();
    if (playback) playback->Advance(frames, output);
    return !playback || playback->_ended;
  });
}

}  // namespace parlour
