/*
 * Gives scripts a byte buffer whose position they can read and set.
 */
#include "platform/standard/stream.h"

namespace parlour {

void Stream::Describe(TypeBuilder<Stream, Object>& type) {
  type.Constructor<ByteView>()
      .Names("bytes")
      .Property("length", &Stream::Length)
      .Field("position", &Stream::position, kScript)
      .Method("Read", &Stream::Read)
      .Names("count");
}

ByteView Stream::Read(size_t count) {
  // A script may set the position past the end, where substr would throw; the limit makes such a
  // read empty. The piece is a view into this stream's own bytes.
  const std::string_view piece = std::string_view(_bytes).substr(std::min(position, Length()), count);
  position += piece.size();
  return piece;
}

}  // namespace parlour
