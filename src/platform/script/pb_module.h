#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The module "pb": the primitives of the protocol-buffer wire format. Each encode_X returns a string. Each
/// decode_X(bytes, position = 1) returns what it read and then the position after it; cut input is an error.
class PbModule {
  PARLOUR_STATIC_CLASS(PbModule, "pb");
};

}  // namespace parlour
