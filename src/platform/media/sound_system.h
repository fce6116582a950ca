#pragma once

#include <optional>

#include "base/signal.h"
#include "platform/media/sound_device.h"

namespace parlour {

class World;

/// Sends the mixer's output to the device, which it opens when the first sound plays. Without a device, playback keeps
/// time with the frames. One exists at a time, made after the window.
class SoundSystem {
 public:
  explicit SoundSystem(World& world, bool useDevice = true);
  ~SoundSystem();

 private:
  void Step();
  void OpenDevice();

  bool _deviceWanted;
  std::optional<SoundDevice> _device;
  /// The fraction of a frame of sound that the last step left over.
  double _framesDue = 0;
  Connection _frame;
};

}  // namespace parlour
