#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlour {

/// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

/// A colour of 8 bits a channel, as textures and vertices store it.
struct Color32 {
  unsigned char r = 0, g = 0, b = 0, a = 255;

  static Color32 From(Color color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

/// Reads "#" with 3, 4, 6 or 8 hexadecimal digits, or an HTML colour name.
std::optional<Color> ParseHtmlColor(std::string_view text);
/// Eight upper-case digits, without "#".
std::string ToHtmlColor(Color color);

}  // namespace parlour
