/*
 * Shows ByteArray to scripts as a fixed-length array of numbers from 0 to 255, made from a size or
 * a text.
 */
#include "platform/meta/byte_array.h"

#include "platform/meta/describe.h"

namespace parlour {
namespace {

constexpr uint32_t kMaxBlankSize = 256 << 20;

// Zero gives an empty array, and exactly 256 MiB is still allowed. The limit is checked before
// anything is allocated.
Ref<ByteArray> Blank(uint32_t size) {
  if (size > kMaxBlankSize) throw Error("{} bytes are too many", size);
  return New<ByteArray>(std::string(size, '\0'));
}

size_t Length(const ByteArray& array) { return array.bytes.size(); }
// Throws through CheckIndex, so neither reads nor writes can leave the array.
char& At(ByteArray& array, int index) { return array.bytes[CheckIndex(index, array.bytes.size())]; }

}  // namespace

void ByteArray::Describe(TypeBuilder<ByteArray, Object>& type) {
  type.Factory(&Blank)
      .Names("size")
      .Constructor<std::string>()
      .Names("text")
      .Property("Length", &Length)
      .Operator(Operator::Length, &Length)
      .Operator(Operator::Get, [](ByteArray& array, int index) { return static_cast<uint8_t>(At(array, index)); })
      .Operator(Operator::Set,
                [](ByteArray& array, int index, uint8_t byte) { At(array, index) = static_cast<char>(byte); });
}

}  // namespace parlour
