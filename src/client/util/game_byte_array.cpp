/*
 * Prints a byte buffer as decimal numbers: the bytes 0 and 255 give "0 255 ", and a missing buffer
 * gives the empty text.
 */
#include "client/util/game_byte_array.h"

namespace parlour {

void GameByteArray::Describe(TypeBuilder<GameByteArray, Object>& type) {
  type.Constructor<>().Field("dataBuffer", &Self::dataBuffer, kScript).Method("ToString", &Self::ToString);
}

std::string GameByteArray::ToString() const {
  std::string text;
  if (!dataBuffer) return text;
  for (const unsigned char byte : dataBuffer->bytes) text += fmt::format("{} ", byte);
  return text;
}

}  // namespace parlour
