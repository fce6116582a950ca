#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Automatic leaves the screen as the user holds it.
enum class ScreenOrientation { Automatic, Portrait, Landscape };
PARLOUR_ENUM(ScreenOrientation, "Engine.ScreenOrientation", {"Automatic", Automatic}, {"Portrait", Portrait},
             {"Landscape", Landscape});

/// When the screen of an idle device goes dark.
enum class SleepTimeout { SystemDefault, Never };
PARLOUR_ENUM(SleepTimeout, "Engine.SleepTimeout", {"SystemDefault", SystemDefault}, {"Never", Never});

/// What the app asks of the screen. The Window follows it at the start of the next frame.
struct ScreenSettings {
  static inline ScreenOrientation orientation = ScreenOrientation::Automatic;
  static inline SleepTimeout sleepTimeout = SleepTimeout::SystemDefault;
};

}  // namespace parlour
