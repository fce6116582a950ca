#pragma once

#include <string>
#include <string_view>

// Whatever is not valid in the encoding read (a stray byte, a lone surrogate) becomes U+FFFD.

namespace parlour {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at `position`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
char32_t NextCodePoint(std::u16string_view text, size_t& position);

void AppendUtf8(std::string& text, char32_t codePoint);
void AppendUtf16(std::u16string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

bool IsUtf8(std::string_view bytes);
/// The bytes as valid UTF-8.
std::string DecodeUtf8(std::string_view bytes);
/// The content of a text file or a web body as valid UTF-8: a byte-order mark of UTF-8 or UTF-16 is honoured.
std::string DecodeText(std::string_view bytes);

/// Between encodings as iconv names them. Unlike the others it throws for what it cannot convert.
std::string Transcode(std::string_view bytes, const std::string& from, const std::string& to);

}  // namespace parlour
