#include "platform/device/device_types.h"

#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/device/input.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/device/screen_settings.h"
#include "platform/device/text_entry.h"

namespace parlour {

TypeList DeviceTypes() {
  return kTypeList<Application, LogType, Preferences, DeviceInfo, BatteryStatus, Screen, ScreenOrientation,
                   SleepTimeout, Input, InputFeed, Touch, TouchPhase, MouseButton, KeyCode, Clipboard>;
}

}  // namespace parlour
