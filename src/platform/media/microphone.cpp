/*
 * Records from an input device into a clip that the caller gets at once and that fills up later.
 * The one recording is shared by all the methods, and Collect must be called again and again to
 * move samples from the device into the clip and to notice that it is full.
 */
#include "platform/media/microphone.h"

#include "base/log.h"
#include "platform/media/sound_device.h"

namespace parlour {
namespace {

struct Recording {
  SoundDevice device;
  Ref<SoundClip> clip;
  bool loop;
  int position = 0;
};

std::optional<Recording> recording;

}  // namespace

void Microphone::Describe(TypeBuilder<Microphone>& type) {
  type.StaticProperty("devices", &SoundDevice::InputNames)
      .StaticProperty("isRecording", &IsRecording)
      .StaticProperty("position", &Position)
      .Static("Start", &Start)
      .Names("device, loop, seconds, rate")
      .Static("Stop", &Stop);
}

Ref<SoundClip> Microphone::Start(const OptionalText& device, bool loop, int seconds, int rate) {
  if (seconds < 1) throw Error("a recording cannot be {} seconds long", seconds);
  // Made before Stop, so that a rate or length that throws leaves the recording under way
  // untouched.
  const auto clip = New<SoundClip>(Sound::Silent(int64_t{seconds} * rate, 1, rate), "Microphone");
  Stop();
  try {
    recording.emplace(Recording{SoundDevice::OpenInput(device.value_or(""), rate), clip, loop});
  } catch (const Error& error) {
    Log::Write(LogType::Warning, error.what());
    return nullptr;
  }
  return clip;
}

void Microphone::Stop() {
  // Fetches what the device still holds before it is closed.
  Collect();
  recording.reset();
}

bool Microphone::IsRecording() { return recording.has_value(); }

int Microphone::Position() { return recording ? recording->position : 0; }

void Microphone::Collect() {
  std::array<float, 4096> piece;
  while (recording) {
    auto& [device, clip, loop, position] = *recording;
    // Only without loop can the position stay at the end, since a loop wraps it to 0.
    if (!clip || position == clip->Frames()) return recording.reset();
    // Never asks for more than the clip has left: 10,000 frames are filled by pieces of at most
    // 4096, 4096 and 1808.
    const auto heard = device.Take(std::span(piece).first(std::min<size_t>(piece.size(), clip->Frames() - position)));
    if (heard.empty()) return;
    clip->SetSamples(heard, position);
    position += static_cast<int>(heard.size());
    if (loop) position %= clip->Frames();
  }
}

}  // namespace parlour
