#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace parlour {

/// An open loudspeaker or microphone, with samples as floats. It must be closed before the window is.
class SoundDevice {
 public:
  /// Starts playing the mixer's output. Throws when there is no such device.
  static SoundDevice OpenOutput();
  /// Starts recording one channel; the empty name is the default microphone. Throws when there is no such device.
  static SoundDevice OpenInput(const std::string& name, int rate);
  static std::vector<std::string> InputNames();
  /// Whether what is played goes nowhere, as it does headless.
  static bool IsDummy();

  SoundDevice(SoundDevice&& other) noexcept;
  ~SoundDevice();

  /// Takes what has been recorded, up to the size of `samples`, and returns the part filled.
  std::span<float> Take(std::span<float> samples);

 private:
  explicit SoundDevice(uint32_t id);

  uint32_t _id;
};

}  // namespace parlour
