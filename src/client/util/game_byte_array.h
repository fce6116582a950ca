#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Bytes that a script can hold and print.
class GameByteArray final : public Object {
  PARLOUR_CLASS(GameByteArray, Object, "GameByteArray");

  /// Each byte in decimal, followed by a space.
  std::string ToString() const override;

  Ref<ByteArray> dataBuffer;
};

}  // namespace parlour
