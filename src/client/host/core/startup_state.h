#pragma once

#include <string>

#include "client/host/core/content_layout.h"

namespace parlour {

/// The values that GameInit shows to the scripts as its own, and that the classes below it use.
struct StartupState {
  /// The segment prefix of stored bundle paths.
  static inline std::string encryptFilePathHeadStr = kDefaultPathPrefix;
  /// A blocking request is outstanding.
  static inline bool WaitResponse = false;
};

}  // namespace parlour
