#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The scripts' bridge to the device.
class CustomerUtil {
  PARLOUR_STATIC_CLASS(CustomerUtil, "CustomerUtil");

  /// At the end of this frame the scene is loaded again, and what is no longer used is freed.
  static void ReloadCurScene();
};

}  // namespace parlour
