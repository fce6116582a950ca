/*
 * Reads and writes numbers in binary data, and turns bytes into hexadecimal or Base64 text and
 * back. A ByteReader moves through a view that it does not own, so the data must outlive it.
 * Malformed text gives nullopt, while data that runs out, a varint without an end and input too
 * long for Base64 throw.
 */
#include "base/bytes.h"

#include <openssl/evp.h>

#include <charconv>
#include <climits>

#include "base/error.h"

namespace parlour {
namespace {

unsigned char* Unsigned(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string_view ByteReader::Take(size_t count) {
  if (count > _rest.size()) throw Error("out of range: {} bytes are needed and {} are left", count, _rest.size());
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

// 300 is stored as AC 02: the low seven bits, 2C, come first, and 2 << 7 adds the other 256. A
// tenth byte with its high bit set ends in the throw.
uint64_t ByteReader::ReadVarint() {
  uint64_t number = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = Read<uint8_t>();
    number |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return number;
  }
  throw Error("a varint is longer than 10 bytes");
}

void AppendVarint(std::string& bytes, uint64_t number) {
  for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<char>(number | 0x80));
  bytes.push_back(static_cast<char>(number));
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // from_chars stops at the first character that is no digit, in "1g" after one, so a bad pair
    // shows in where it ended.
    if (std::from_chars(pair, pair + 2, Unsigned(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  if (bytes.size() > INT_MAX / 2) throw Error("{} bytes are too many for Base64", bytes.size());
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Unsigned(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counted from the first "=" to the end: 2 for "QQ==". In "QQ=A" it is 2 as well, which the
  // check of the last character catches.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || digits.size() > INT_MAX || padding > 2) return std::nullopt;
  if (padding > 0 && digits.back() != '=') return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Unsigned(bytes), Unsigned(digits), static_cast<int>(digits.size()));
  if (length != std::ssize(bytes)) return std::nullopt;
  // The library decodes padding as zero bytes: "QQ==" comes out as 41 00 00, and the last two are
  // cut off.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace parlour
