/*
 * Opens loudspeakers and microphones through SDL, starts them at once and closes them with their
 * object. Output is pulled: SDL calls the mixer from its own audio thread whenever it needs
 * samples. Input has no callback, so SDL queues it until Take fetches it.
 */
#include "platform/media/sound_device.h"

#include <SDL.h>

#include <utility>

#include "base/error.h"
#include "platform/media/mixer.h"

namespace parlour {
namespace {

constexpr Uint16 kBufferFrames = 1024;
/// Closing a device waits for its buffer to fill, which would take minutes at an absurd rate.
constexpr int kMinInputRate = 4000;

// Starts the audio part of SDL only if it is not running yet, as each start would count
// separately.
bool StartDriver() { return SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

uint32_t Open(const char* name, bool input, int channels, int rate, SDL_AudioCallback fill) {
  const SDL_AudioSpec format{.freq = rate,
                             .format = AUDIO_F32SYS,
                             .channels = static_cast<Uint8>(channels),
                             .samples = kBufferFrames,
                             .callback = fill};
  // With no place for an obtained format, SDL converts to the one requested, so the samples are
  // floats whatever the hardware uses. An id of 0 means failure.
  const uint32_t id = StartDriver() ? SDL_OpenAudioDevice(name, input, &format, nullptr, 0) : 0;
  if (id == 0) throw Error("cannot open the {}: {}", input ? "microphone" : "sound device", SDL_GetError());
  return id;
}

}  // namespace

SoundDevice SoundDevice::OpenOutput() {
  return SoundDevice(Open(nullptr, false, Mixer::kChannels, Mixer::kRate, [](void*, Uint8* bytes, int size) {
    // SDL gives the size in bytes: 8192 of them are 2048 floats, or 1024 stereo frames.
    Mixer::Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }));
}

SoundDevice SoundDevice::OpenInput(const std::string& name, int rate) {
  if (rate < kMinInputRate) throw Error("cannot open the microphone at {} samples a second", rate);
  return SoundDevice(Open(name.empty() ? nullptr : name.c_str(), true, 1, rate, nullptr));
}

std::vector<std::string> SoundDevice::InputNames() {
  std::vector<std::string> names;
  const int count = StartDriver() ? SDL_GetNumAudioDevices(true) : 0;
  for (int i = 0; i < count; ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, true)) names.emplace_back(name);
  }
  return names;
}

bool SoundDevice::IsDummy() { return StartDriver() && std::string_view(SDL_GetCurrentAudioDriver()) == "dummy"; }

// SDL opens a device paused, so it has to be set going here.
SoundDevice::SoundDevice(uint32_t id) : _id(id) { SDL_PauseAudioDevice(_id, false); }

// The source keeps 0, which its destructor skips, so the device is closed once.
SoundDevice::SoundDevice(SoundDevice&& other) noexcept : _id(std::exchange(other._id, 0)) {}

SoundDevice::~SoundDevice() {
  if (_id != 0) SDL_CloseAudioDevice(_id);
}

std::span<float> SoundDevice::Take(std::span<float> samples) {
  // SDL returns the bytes copied, so the result is empty when nothing is waiting.
  return samples.first(SDL_DequeueAudio(_id, samples.data(), samples.size_bytes()) / sizeof(float));
}

}  // namespace parlour
