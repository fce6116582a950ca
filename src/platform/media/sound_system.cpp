/*
 * Collects the microphone's input every frame and opens the output device once there is something
 * to play. Without a device it skips as much sound as the frame lasted.
 */
#include "platform/media/sound_system.h"

#include "platform/media/microphone.h"
#include "platform/scene/world.h"

#include "base/log.h"

namespace parlour {

SoundSystem::SoundSystem(World& world, bool useDevice)
    : _deviceWanted(useDevice), _frame(world.On(FramePhase::Input).Connect([this] { Step(); })) {}

SoundSystem::~SoundSystem() { Microphone::Stop(); }

void SoundSystem::Step() {
  Microphone::Collect();
  if (_device || Mixer::IsIdle()) return;
  // Cleared before the attempt, so a failed opening is not tried again.
  if (std::exchange(_deviceWanted, false)) OpenDevice();
  if (_device) return;
  _framesDue += double{GameTime::UnscaledDelta()} * Mixer::kRate;
  const auto frames = Truncate<int64_t>(_framesDue);
  // If 533.3 frames are due, 533 are skipped and 0.3 is carried over.
  _framesDue -= frames;
  Mixer::Skip(frames);
}

void SoundSystem::OpenDevice() {
  try {
    if (!SoundDevice::IsDummy()) _device.emplace(SoundDevice::OpenOutput());
  } catch (const Error& error) {
    Log::Write(LogType::Warning, error.what());
  }
}

}  // namespace parlour
