#include "base/utf.h"

#include <iconv.h>

#include <cerrno>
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

std::string DecodeUtf8(std::string_view bytes) { return Recode<std::string>(bytes, AppendUtf8); }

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
