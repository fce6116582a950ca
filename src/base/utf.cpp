#include "base/utf.h"

#include <iconv.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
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

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// Where the well-formed UTF-8 that starts at `position`, a code point's start, ends. ASCII goes sixteen bytes at a
/// time, and the ASCII before another byte in one step.
size_t WellFormedEnd(std::string_view text, size_t position) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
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
    if ((length > 2 && !IsContinuation(bytes[position + 2])) || (length > 3 && !IsContinuation(bytes[position + 3]))) {
      break;
    }
    position += length;
  }
  return position;
}

#ifdef __SSE2__

// Every x86-64 processor has SSE2, and the build asks for nothing newer. SSE2 has no byte shuffle with which to look
// the rules up in a table, so each rule compares a block of sixteen bytes, or the three blocks that end one, two and
// three bytes before it, with constants.

__m128i Splat(unsigned char byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
__m128i Load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
bool AllZero(__m128i lanes) { return _mm_movemask_epi8(_mm_cmpeq_epi8(lanes, _mm_setzero_si128())) == 0xFFFF; }

/// Whether sixteen bytes keep to UTF-8, each beside the three bytes before it, where those before the first end
/// well-formed text (a sequence that they begin may go on). A sequence that the sixteen begin and do not end is left to
/// the next block.
bool BlockIsWellFormed(__m128i byte, __m128i before, __m128i secondBefore, __m128i thirdBefore) {
  // A continuation byte is due after any lead, two after one of three or four bytes and three after one of four.
  const __m128i due =
      _mm_or_si128(_mm_subs_epu8(before, Splat(0xBF)),
                   _mm_or_si128(_mm_subs_epu8(secondBefore, Splat(0xDF)), _mm_subs_epu8(thirdBefore, Splat(0xEF))));
  // As signed bytes, continuation bytes are less than any other.
  const __m128i continuation = _mm_cmplt_epi8(byte, Splat(0xC0));
  const __m128i misplaced = _mm_cmpeq_epi8(_mm_cmpeq_epi8(due, _mm_setzero_si128()), continuation);
  // The leads that are never valid, C0, C1 and F5 to FF, and those that narrow the range of the second byte, E0, ED,
  // F0 and F4, are rare enough that their rules wait until one of them turns up.
  const __m128i overlongTwo = _mm_cmpeq_epi8(_mm_and_si128(before, Splat(0xFE)), Splat(0xC0));
  const __m128i rare =
      _mm_or_si128(overlongTwo, _mm_or_si128(_mm_cmpeq_epi8(before, Splat(0xE0)), _mm_subs_epu8(before, Splat(0xEC))));
  if (AllZero(_mm_or_si128(misplaced, rare))) return true;
  // E0 and F0 raise the least second byte to A0 and 90 against overlong forms; ED and F4 lower the greatest to 9F
  // and 8F against surrogates and what lies beyond U+10FFFF. Bit 4 of the lead tells the two bounds apart.
  const __m128i raising = _mm_cmpeq_epi8(_mm_and_si128(before, Splat(0xEF)), Splat(0xE0));
  const __m128i lowering = _mm_or_si128(_mm_cmpeq_epi8(before, Splat(0xED)), _mm_cmpeq_epi8(before, Splat(0xF4)));
  const __m128i belowBound = _mm_cmpgt_epi8(_mm_sub_epi8(Splat(0xA0), _mm_and_si128(before, Splat(0x10))), byte);
  const __m128i outOfRange = _mm_and_si128(_mm_or_si128(raising, lowering), _mm_xor_si128(belowBound, lowering));
  const __m128i invalidLead = _mm_or_si128(overlongTwo, _mm_subs_epu8(before, Splat(0xF4)));
  return AllZero(_mm_or_si128(misplaced, _mm_or_si128(outOfRange, invalidLead)));
}

/// A code point's start before which the text is well-formed, found sixteen bytes at a time: it is at most three
/// bytes before the end of the text or the first block that breaks a rule.
size_t WellFormedBlocksEnd(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  if (size < 16) return 0;
  // Nothing comes before the first block: zeros, which are ASCII, are shifted in.
  const __m128i first = Load(bytes);
  int highBefore = _mm_movemask_epi8(first);
  if (highBefore != 0 &&
      !BlockIsWellFormed(first, _mm_slli_si128(first, 1), _mm_slli_si128(first, 2), _mm_slli_si128(first, 3))) {
    return 0;
  }
  size_t position = 16;
  for (; size - position >= 16; position += 16) {
    // ASCII is well-formed unless the block before ends inside a sequence, as then its last byte is not ASCII.
    const unsigned char* at = bytes + position;
    const __m128i block = Load(at);
    const int high = _mm_movemask_epi8(block);
    if ((high | (highBefore & 0x8000)) != 0 && !BlockIsWellFormed(block, Load(at - 1), Load(at - 2), Load(at - 3))) {
      break;
    }
    highBefore = high;
  }
  for (size_t back = 1; back <= 3; ++back) {
    if (!IsContinuation(bytes[position - back])) return position - back;
  }
  return position;
}

#else

size_t WellFormedBlocksEnd(std::string_view) { return 0; }

#endif

/// How many bytes from the start are well-formed UTF-8.
size_t WellFormedLength(std::string_view text) { return WellFormedEnd(text, WellFormedBlocksEnd(text)); }

/// Well-formed text is checked and copied in pieces small enough to stay in the cache from one to the other. A piece
/// may end inside a code point: that is read again whole.
constexpr size_t kPieceSize = 256 << 10;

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

// Well-formed stretches are copied as they stand, a piece at a time; each code point between them is read and written
// again.
std::string DecodeUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t position = 0; position < bytes.size();) {
    const size_t end = position + std::min(kPieceSize, bytes.size() - position);
    const size_t wellFormed = WellFormedLength(bytes.substr(position, end - position));
    text.append(bytes.substr(position, wellFormed));
    position += wellFormed;
    if (position < end) AppendUtf8(text, NextCodePoint(bytes, position));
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
