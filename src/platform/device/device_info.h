#pragma once

#include "platform/meta/event.h"

namespace parlour {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
PARLOUR_ENUM(BatteryStatus, "Engine.BatteryStatus", {"Unknown", Unknown}, {"Charging", Charging},
             {"Discharging", Discharging}, {"NotCharging", NotCharging}, {"Full", Full});

class DeviceInfo {
  PARLOUR_STATIC_CLASS(DeviceInfo, "Engine.Device");

  static std::string Model();
  static std::string Name();
  /// From 0 to 1; -1 when there is no battery or it cannot be read.
  static float BatteryLevel();
  static BatteryStatus GetBatteryStatus();
  /// The hardware address of each network interface but the loopback, as bytes; those that have one come first.
  static std::vector<std::string> HardwareAddresses();

  /// Answers in the next frame, with the id, whether the user allows its use, and the reason when there is none. The id
  /// is the build setting "advertisingId".
  static void RequestAdvertisingId(Callback<void(std::string, bool, std::string)> answer);
  /// False when the device has no motor.
  static bool Vibrate(float seconds);
  /// Raised when the system asks the app to give up memory.
  static PlainEvent& LowMemory();
};

}  // namespace parlour
