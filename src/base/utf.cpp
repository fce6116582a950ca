#include "base/utf.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/error.h"

#include <utf8proc.h>

#include "base/bytes.h"

namespace parlour {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

char32_t Valid(char32_t codePoint) {
  return utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint)) ? codePoint : kReplacementCharacter;
}

template <class Result, class Text, class Append>
Result Recode(Text text, Append append) {
  Result result;
  result.reserve(text.size());
  for (size_t position = 0; position < text.size();) append(result, NextCodePoint(text, position));
  return result;
}

/// How many bytes from the start are well-formed UTF-8. ASCII goes sixteen bytes at a time, and the ASCII before
/// another byte in one step.
size_t WellFormedLength(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t position = 0;
  while (position < size) {
    if (size - position >= 16) {
      uint64_t first;
      uint64_t second;
      std::memcpy(&first, bytes + position, sizeof first);
      std::memcpy(&second, bytes + position + sizeof first, sizeof second);
      if (((first | second) & kHighBits) == 0) {
        position += 16;
        continue;
      }
      static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
      const uint64_t high = first & kHighBits;
      position += high ? std::countr_zero(high) / 8 : 8 + std::countr_zero(second & kHighBits) / 8;
    }
    const unsigned char lead = bytes[position];
    if (lead < 0x80) {
      ++position;
      continue;
    }
    // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    size_t length = 4;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      low = lead == 0xE0 ? 0xA0 : low;
      high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      low = lead == 0xF0 ? 0x90 : low;
      high = lead == 0xF4 ? 0x8F : high;
    } else {
      break;
    }
    if (size - position < length || bytes[position + 1] < low || bytes[position + 1] > high) break;
    const auto isContinuation = [&](size_t at) { return (bytes[position + at] & 0xC0) == 0x80; };
    if ((length > 2 && !isContinuation(2)) || (length > 3 && !isContinuation(3))) break;
    position += length;
  }
  return position;
}

std::string DecodeUtf16(std::string_view bytes, std::endian order) {
  std::u16string units;
  for (ByteReader reader(bytes); reader.Remaining() >= 2;) units.push_back(reader.Read<char16_t>(order));
  return ToUtf8(units);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
  utf8proc_int32_t codePoint = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + position),
                                       static_cast<utf8proc_ssize_t>(text.size() - position), &codePoint);
  position += length > 0 ? length : 1;
  return length > 0 ? codePoint : kReplacementCharacter;
}

char32_t NextCodePoint(std::u16string_view text, size_t& position) {
  const char32_t unit = text[position++];
  if (!IsHighSurrogate(unit) || position == text.size() || !IsLowSurrogate(text[position])) return Valid(unit);
  return 0x10000 + ((unit - 0xD800) << 10) + (text[position++] - 0xDC00);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(Valid(codePoint)), bytes);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

void AppendUtf16(std::u16string& text, char32_t codePoint) {
  codePoint = Valid(codePoint);
  if (codePoint < 0x10000) {
    text.push_back(static_cast<char16_t>(codePoint));
  } else {
    text.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
}

std::u16string ToUtf16(std::string_view text) { return Recode<std::u16string>(text, AppendUtf16); }

std::u32string ToUtf32(std::string_view text) {
  return Recode<std::u32string>(text, [](std::u32string& result, char32_t codePoint) { result.push_back(codePoint); });
}

std::string ToUtf8(std::u16string_view text) { return Recode<std::string>(text, AppendUtf8); }

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t codePoint : text) AppendUtf8(result, codePoint);
  return result;
}

bool IsUtf8(std::string_view bytes) { return WellFormedLength(bytes) == bytes.size(); }

// Well-formed stretches are copied as they stand; each code point between them is read and written again.
std::string DecodeUtf8(std::string_view bytes) {
  size_t position = WellFormedLength(bytes);
  std::string text(bytes.substr(0, position));
  while (position < bytes.size()) {
    AppendUtf8(text, NextCodePoint(bytes, position));
    const size_t wellFormed = WellFormedLength(bytes.substr(position));
    text.append(bytes.substr(position, wellFormed));
    position += wellFormed;
  }
  return text;
}

std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), std::endian::little);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), std::endian::big);
  return DecodeUtf8(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

std::string Transcode(std::string_view bytes, const std::string& from, const std::string& to) {
  const iconv_t opened = iconv_open(to.c_str(), from.c_str());
  if (opened == reinterpret_cast<iconv_t>(-1)) throw Error("there is no conversion from {} to {}", from, to);
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

  std::string result;
  char* input = const_cast<char*>(bytes.data());
  for (size_t left = bytes.size(); left > 0;) {
    char piece[1024];
    char* output = piece;
    size_t room = sizeof piece;
    if (iconv(converter.get(), &input, &left, &output, &room) == static_cast<size_t>(-1) && errno != E2BIG) {
      throw Error("the text cannot be converted from {} to {}", from, to);
    }
    result.append(piece, output);
  }
  return result;
}

}  // namespace parlour
