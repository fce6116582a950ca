#pragma once

#include "platform/meta/describe.h"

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
};

}  // namespace parlour
