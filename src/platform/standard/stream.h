#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Bytes in memory that are read from a position.
class Stream final : public Object {
  PARLOUR_CLASS(Stream, Object, "Standard.Stream");

  explicit Stream(ByteView bytes) : _bytes(bytes) {}

  size_t Length() const { return _bytes.size(); }
  /// Fewer bytes at the end.
  ByteView Read(size_t count);

  size_t position = 0;

 private:
  const std::string _bytes;
};

}  // namespace parlour
