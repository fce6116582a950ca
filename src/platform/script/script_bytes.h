#pragma once

#include "base/bytes.h"
#include "base/error.h"

namespace parlour {

/// A ByteReader whose positions count from 1, as those in Lua's strings do.
class ScriptByteReader : public ByteReader {
 public:
  ScriptByteReader(std::string_view bytes, int64_t position) : ByteReader(bytes), _size(bytes.size()) {
    if (position < 1 || static_cast<size_t>(position) > _size + 1)
      throw Error("the position {} is out of range", position);
    Take(position - 1);
  }

  size_t Position() const { return _size - Remaining() + 1; }

 private:
  size_t _size;
};

}  // namespace parlour
