/*
 * Converts colours between floating-point channels, bytes and HTML text. Names and "#" digits both
 * end in ParseDigits, which brings them to eight digits and reads these as a Color32; ToHtmlColor
 * goes the other way through Color32::From.
 */
#include "base/color.h"

#include <cmath>

#include "base/bytes.h"
#include "base/maths.h"
#include "base/text.h"

namespace parlour {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "00008b"},  {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"},
};

// Up to four digits are doubled, and a missing alpha becomes opaque: "f80" turns into "ff8800" and
// then "ff8800ff". Lengths other than 3, 4, 6 and 8 end up odd or not four bytes long, and give
// nullopt.
std::optional<Color> ParseDigits(std::string_view text) {
  std::string digits;
  for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const auto bytes = FromHex(digits);
  if (!bytes || bytes->size() != 4) return std::nullopt;
  // Native order keeps the bytes as they stand, which is already r, g, b, a.
  return ByteReader(*bytes).Read<Color32>(std::endian::native).ToColor();
}

// Rounds where a bare cast would cut off, so that a byte turned into a float comes back unchanged;
// 0.5 gives 128.
unsigned char ToByte(float channel) { return static_cast<unsigned char>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

Color32 Color32::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return ParseDigits(text.substr(1));
  for (const auto& [name, digits] : kNamedColors) {
    if (EqualIgnoringCase(name, text)) return ParseDigits(digits);
  }
  return std::nullopt;
}

std::string ToHtmlColor(Color color) {
  std::string bytes;
  AppendNumber(bytes, Color32::From(color), std::endian::native);
  return ToUpper(ToHex(bytes));
}

}  // namespace parlour
