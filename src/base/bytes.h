#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Binary data is held in std::string and passed as std::string_view, as files, sockets and Lua have it.

namespace parlour {

/// Reads binary data from front to back. Reading past the end throws.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  size_t Remaining() const { return _rest.size(); }
  std::string_view Take(size_t count);

  template <class Number>
  Number Read(std::endian order = std::endian::little) {
    std::array<char, sizeof(Number)> bytes;
    Take(bytes.size()).copy(bytes.data(), bytes.size());
    if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
  }

  /// Seven bits a byte, the lowest first; the high bit says that more follow.
  uint64_t ReadVarint();

 private:
  std::string_view _rest;
};

template <class Number>
void AppendNumber(std::string& bytes, Number number, std::endian order = std::endian::little) {
  auto encoded = std::bit_cast<std::array<char, sizeof(Number)>>(number);
  if (order != std::endian::native) std::reverse(encoded.begin(), encoded.end());
  bytes.append(encoded.data(), encoded.size());
}

void AppendVarint(std::string& bytes, uint64_t number);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// The standard alphabet, with padding. White space in the text read is skipped.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace parlour
