#pragma once

#include "platform/gui/text/text_settings.h"

namespace parlour {

struct PlacedCharacter {
  /// Before the character, at the top of its line.
  Vector2 cursor{0};
  /// 0 for a line break and for the characters of a tag.
  float width = 0;
  /// Null for a character that shows nothing. Good for as long as the font is.
  const Typeface::Glyph* glyph = nullptr;
  GlyphStyle style;
  /// What a tag gives it.
  std::optional<Color> color;
};

struct PlacedLine {
  /// The index of its first character.
  int start = 0;
  float top = 0;
  float height = 0;
  float baseline = 0;
  /// Without the blanks at which it was wrapped.
  float width = 0;
};

/// Lays a text out in a rectangle. A character is a code point of the text as given, be it a line break or a part of a
/// tag, and all lengths are in the rectangle's units, whatever the canvas's scale. Needs no graphics device.
class TextGenerator {
 public:
  /// Texts are cut off after so many characters.
  static constexpr size_t kMaxCharacters = 1 << 16;

  /// Has no lines and no characters.
  TextGenerator() = default;
  TextGenerator(std::string_view text, const TextSettings& settings, const Rect& rect);

  /// The width of the text when no line is wrapped, and its height when it is wrapped at `width`; in whole units.
  static float PreferredWidth(std::string_view text, TextSettings settings);
  static float PreferredHeight(std::string_view text, TextSettings settings, float width);

  /// Those of the lines that are shown, and one more that stands for the end of the text.
  const std::vector<PlacedCharacter>& Characters() const { return _characters; }
  /// At least one, even for an empty text. A text that ends with a line break has an empty last line.
  const std::vector<PlacedLine>& Lines() const { return _lines; }
  /// Null when it has been destroyed since.
  Font* GetFont() const { return _font.Get(); }
  /// The font size that was used: best fit chooses its own.
  int FontSize() const { return _fontSize; }
  /// The widest line, and from the top of the first to the bottom of the last.
  Vector2 Size() const;

  /// The index of the line that holds the character.
  int LineOf(int character) const;
  /// The index after the last character of one of its lines.
  int EndOf(const PlacedLine& line) const;
  /// The character before which the cursor comes nearest to the point.
  int CharacterAt(Vector2 point) const;

 private:
  struct Source;

  void Measure(const Source& source, const TextSettings& settings, int fontSize);
  void BreakLines(const Source& source, float width);
  void StackLines(float lineSpacing);
  bool Fits(Vector2 size) const;
  void DropLinesBelow(float height);
  void Align(const TextSettings& settings, const Rect& rect);
  std::span<PlacedCharacter> CharactersOf(const PlacedLine& line);
  /// What the line's glyphs cover; none when it shows nothing.
  std::optional<Rect> InkOf(const PlacedLine& line);

  Ref<Font> _font;
  std::vector<PlacedCharacter> _characters;
  std::vector<PlacedLine> _lines;
  int _fontSize = 0;
};

}  // namespace parlour
