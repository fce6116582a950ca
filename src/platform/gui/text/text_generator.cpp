/*
 * Lays out a text in stages that build on each other: reading the markup, measuring characters,
 * breaking lines, stacking them downwards from the origin, cutting off what is too low, and
 * aligning the rest in the rectangle. Best fit repeats the middle stages for several font sizes
 * while the parsed source is kept. The lines refer to the characters by start index alone, and a
 * line ends where the next one starts. An extra character at the end stands for the end of the
 * text, so even the last line of an empty text holds one character.
 */
#include "platform/gui/text/text_generator.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>

#include "platform/gui/text/markup.h"

namespace parlour {
namespace {

constexpr int kMaxFontSize = 1000;
constexpr int kSpacesPerTab = 4;
/// A text fits a rectangle that was made for it, whatever rounding has done to the rectangle.
constexpr float kSlack = 0.01f;
// Finite on purpose: alignment multiplies the size by a pivot that may be 0, and infinity times 0
// would be NaN.
constexpr float kEndless = 1e30f;

int UsableSize(int size) { return std::clamp(size, 1, kMaxFontSize); }

/// A blank may hang over the end of a line.
bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

// Control characters, line breaks among them, and characters such as the zero-width joiner, which
// would otherwise show up as a missing glyph.
bool IsInvisible(char32_t code) {
  const utf8proc_property_t& property = *utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
  return property.category == UTF8PROC_CATEGORY_CC || property.ignorable;
}

bool IsRegionalIndicator(utf32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

/// The line-break library aborts on a regional indicator and takes U+FFFF for the end of the text. It is given an
/// ideograph for the one, since flags break as ideographs do among Chinese text, and the replacement mark for the
/// other.
utf32_t SafeForLineBreaking(utf32_t code) {
  if (IsRegionalIndicator(code)) return U'\u4E00';
  return code == 0xFFFF ? U'\uFFFD' : code;
}

/// For each character, whether a line may begin with it. Tags go with the character that follows them.
std::vector<bool> FindLineStarts(const std::vector<StyledCharacter>& characters) {
  std::vector<utf32_t> shown;
  for (const StyledCharacter& character : characters) {
    if (!character.isTag) shown.push_back(character.code);
  }
  std::vector<bool> starts(characters.size() + 1);
  if (shown.empty()) return starts;

  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> safe(shown.size());
  std::ranges::transform(shown, safe.begin(), SafeForLineBreaking);
  std::string breaks(shown.size(), 0);
  set_linebreaks_utf32(safe.data(), safe.size(), "zh", breaks.data());
  // The two regional indicators of a flag stay on one line.
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    // Looks at shown, since safe no longer has the indicators. The extra step of i pairs them up:
    // of four in a row, only the first and the third get no break after them, so two flags can
    // still be parted.
    if (IsRegionalIndicator(shown[i]) && IsRegionalIndicator(shown[i + 1])) breaks[i++] = LINEBREAK_NOBREAK;
  }
  for (size_t i = 0, next = 0; i != characters.size(); ++i) {
    // The library tells whether a break may follow a character, hence i + 1. In "a <b>c" the break
    // after the blank lands on the '<', and the tag moves to the new line with the c. Must-break
    // and allow-break are the two lowest values.
    if (!characters[i].isTag) starts[i + 1] = breaks[next++] <= LINEBREAK_ALLOWBREAK;
  }
  return starts;
}

Rect Union(const std::optional<Rect>& some, const Rect& more) {
  return some ? Rect::Between(glm::min(some->Min(), more.Min()), glm::max(some->Max(), more.Max())) : more;
}

}  // namespace

/// What does not change with the font size.
struct TextGenerator::Source {
  std::vector<StyledCharacter> characters;
  std::vector<bool> mayStartLine;
};

TextGenerator::TextGenerator(std::string_view text, const TextSettings& settings, const Rect& rect)
    : _font(settings.font ? settings.font : &Font::Default()) {
  constexpr size_t kMaxBytesPerCharacter = 4;
  // A code point takes at most 4 bytes in UTF-8, so this never cuts into the first kMaxCharacters;
  // it spares the reading of the rest.
  text = text.substr(0, kMaxCharacters * kMaxBytesPerCharacter);
  Source source{settings.richText ? ReadMarkup(text) : ReadPlainText(text)};
  if (source.characters.size() > kMaxCharacters) source.characters.resize(kMaxCharacters);
  const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  source.mayStartLine = wraps ? FindLineStarts(source.characters) : std::vector<bool>(source.characters.size());

  const auto layOut = [&](int fontSize) {
    Measure(source, settings, fontSize);
    BreakLines(source, wraps ? rect.width : kEndless);
    StackLines(std::isfinite(settings.lineSpacing) ? settings.lineSpacing : 1);
  };
  // A range set upside down is clamped to its largest size, so the text never grows past the size it may take.
  const int largest = UsableSize(settings.bestFit ? settings.bestFitMaxSize : settings.fontSize);
  // The smallest size is never tested: it is what remains when nothing larger fits. Without best
  // fit both ends are equal and the search is skipped.
  int size = settings.bestFit ? std::min(UsableSize(settings.bestFitMinSize), largest) : largest;
  for (int limit = largest; size < limit;) {
    // Rounds up, or the loop would stand still at size 12 and limit 13. From 10 to 14 it tries 12;
    // if that fits it tries 13, and if that does not, the limit drops to 12 and the search ends.
    const int middle = (size + limit + 1) / 2;
    layOut(middle);
    if (Fits(rect.Size())) {
      size = middle;
    } else {
      limit = middle - 1;
    }
  }
  // The last size tried may have been too large, as 13 is in that case. As _fontSize starts at 0,
  // this also does the only layout when there was no search.
  if (size != _fontSize) layOut(size);

  // Has to come before Align, because it measures from a first line whose top is at 0.
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) DropLinesBelow(rect.height);
  Align(settings, rect);
}

float TextGenerator::PreferredWidth(std::string_view text, TextSettings settings) {
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // Only the width is read, which alignment does not touch.
  return std::ceil(TextGenerator(text, settings, {0, 0, kEndless, kEndless}).Size().x);
}

float TextGenerator::PreferredHeight(std::string_view text, TextSettings settings, float width) {
  settings.alignment = TextAnchor::UpperLeft;
  // With the upper edge at 0 and upper left alignment the lines are not shifted. Shifted by 1e30,
  // their tops would lose their differences to float rounding. Taking off the slack keeps 40.005
  // from becoming 41, and a rectangle 40 high still passes Fits.
  return std::ceil(TextGenerator(text, settings, {0, -kEndless, width, kEndless}).Size().y - kSlack);
}

Vector2 TextGenerator::Size() const {
  if (_lines.empty()) return Vector2(0);
  // Line spacing counts between lines but not after the last: tops 0 and -30 with a height of 20
  // give 50.
  return {std::ranges::max(_lines, {}, &PlacedLine::width).width,
          _lines.front().top - _lines.back().top + _lines.back().height};
}

int TextGenerator::LineOf(int character) const {
  // Finds the first line that starts after the character; the one before it holds it. With starts
  // 0, 5 and 9, character 5 gives 2 - 1 = 1.
  const auto next = std::ranges::upper_bound(_lines, character, {}, &PlacedLine::start);
  return std::max(static_cast<int>(next - _lines.begin()) - 1, 0);
}

int TextGenerator::CharacterAt(Vector2 point) const {
  if (_lines.empty()) return 0;
  // The search stops short of the last line, which is therefore the answer for points below the
  // text.
  const PlacedLine& line = *std::find_if(_lines.begin(), _lines.end() - 1,
                                         [&](const PlacedLine& each) { return point.y >= each.top - each.height; });
  // Moves on while the point is past a character's middle, but never beyond the line's last
  // character. With two characters 10 wide from x = 0, a point at 6 gives the second.
  int index = line.start;
  while (index < EndOf(line) - 1 && point.x >= _characters[index].cursor.x + _characters[index].width / 2) ++index;
  return index;
}

void TextGenerator::Measure(const Source& source, const TextSettings& settings, int fontSize) {
  const bool bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
  const bool italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
  _fontSize = fontSize;
  // Allocated in full here, so the pointer to the previous character stays valid. Characters of
  // tags keep the defaults, with width 0.
  _characters.assign(source.characters.size() + 1, {});

  PlacedCharacter* previous = nullptr;
  for (size_t i = 0; i != source.characters.size(); ++i) {
    const StyledCharacter& styled = source.characters[i];
    if (styled.isTag) continue;
    PlacedCharacter& placed = _characters[i];
    // A size tag overrides the size under trial, so best fit does not shrink what it encloses.
    const float size = UsableSize(styled.size.value_or(fontSize));
    placed.style = {size, bold || styled.bold, italic || styled.italic};
    placed.color = styled.color;

    // Comes first because a tab is a control character too, and IsInvisible would give it no
    // width.
    if (styled.code == U'\t') {
      placed.width = _font->GlyphOf(U' ').advance * kSpacesPerTab * size;
    } else if (!IsInvisible(styled.code)) {
      const Typeface::Glyph& glyph = _font->GlyphOf(styled.code);
      // Glyphs without an advance, such as combining marks, get no bold gain and so stay on their
      // base character.
      placed.width = (glyph.advance + (placed.style.bold && glyph.advance > 0 ? Typeface::kBoldGain : 0)) * size;
      if (glyph.bounds.width > 0) placed.glyph = &glyph;
      // Kerning pairs exist only within one face. The adjustment goes to the earlier character's
      // width, which moves the later one. Tags were skipped above, so a pair is kerned across
      // them.
      if (previous && previous->glyph && previous->glyph->face == glyph.face) {
        previous->width += glyph.face->Kerning(previous->glyph->index, glyph.index) * previous->style.size;
      }
    }
    previous = &placed;
  }
}

void TextGenerator::BreakLines(const Source& source, float width) {
  const int count = static_cast<int>(source.characters.size());
  _lines.clear();
  // The start may equal count, which gives an empty text its one line and a text that ends with a
  // line break its empty last one.
  for (int start = 0; start <= count;) {
    PlacedLine& line = _lines.emplace_back(PlacedLine{start});
    // Where the line would be wrapped, and how wide it then is.
    int wrapAt = start;
    float widthAtWrap = 0, widthWithoutBlanks = 0;
    int next = start;
    for (; next != count && source.characters[next].code != U'\n'; ++next) {
      // Needs something visible before it; otherwise leading blanks could be wrapped into a line
      // of their own.
      if (source.mayStartLine[next] && widthWithoutBlanks > 0) {
        wrapAt = next;
        widthAtWrap = widthWithoutBlanks;
      }
      const float added = _characters[next].width;
      const bool takesRoom = added > 0 && !IsBlank(source.characters[next].code);
      // Blanks and characters without width never overflow. The first that takes room is accepted
      // at any width, so each line holds at least one character and the loop gets on.
      if (takesRoom && line.width > 0 && line.width + added > width + kSlack) break;
      line.width += added;
      if (takesRoom) widthWithoutBlanks = line.width;
    }

    if (next == count || source.characters[next].code == U'\n') {
      // Trailing blanks count here, but only up to the given width: 80 of words and 30 of blanks
      // in 100 make 100. A single character wider than the line keeps its full width.
      line.width = std::max(widthWithoutBlanks, std::min(line.width, width));
      start = next + 1;
    } else if (wrapAt != start) {
      // Goes back to the last opportunity. With every character 10 wide and a width of 100, "hello
      // world" overflows at the d; the line ends up 50 wide and the next one starts at the w.
      line.width = widthAtWrap;
      start = wrapAt;
    } else {
      line.width = widthWithoutBlanks;
      // A word longer than the line is cut before the character that did not fit.
      start = next;
    }
  }
}

// Leaves the text's upper left corner at the origin.
void TextGenerator::StackLines(float lineSpacing) {
  const Typeface& face = _font->Face();
  float top = 0;
  for (PlacedLine& line : _lines) {
    float x = 0, size = 0;
    for (PlacedCharacter& character : CharactersOf(line)) {
      character.cursor = {x, top};
      x += character.width;
      size = std::max(size, character.style.size);
    }
    // Nothing in the line has a size, so the layout's own gives it a height.
    if (size == 0) size = _fontSize;
    line.top = top;
    line.height = face.LineHeight() * size;
    line.baseline = top - face.Ascent() * size;
    // Up is positive, so tops fall. The spacing scales the distance to the next line, not the
    // line's height.
    top -= line.height * lineSpacing;
  }
}

bool TextGenerator::Fits(Vector2 size) const {
  const Vector2 taken = Size();
  return taken.x <= size.x + kSlack && taken.y <= size.y + kSlack;
}

void TextGenerator::DropLinesBelow(float height) {
  // Starts at the second line, so the first is kept however low the rectangle is. A line with top
  // -40 and height 20 reaches down to 60 and is dropped at a height of 50.
  const auto dropped = std::find_if(_lines.begin() + 1, _lines.end(),
                                    [&](const PlacedLine& line) { return line.height - line.top > height + kSlack; });
  if (dropped == _lines.end()) return;
  // Uses the dropped line's start before erase invalidates the iterator.
  _characters.resize(dropped->start);
  _lines.erase(dropped, _lines.end());
  // The old end marker went with the dropped lines; a new one goes right after the last character
  // kept.
  const Vector2 end = _characters.back().cursor + Vector2(_characters.back().width, 0);
  _characters.push_back({end});
}

void TextGenerator::Align(const TextSettings& settings, const Rect& rect) {
  const Vector2 pivot = PivotOf(settings.alignment);
  const auto pivotOf = [&](const Rect& area) { return area.Min() + area.Size() * pivot; };
  const auto shiftFor = [&](const Rect& block) { return pivotOf(rect) - pivotOf(block); };
  const auto inkOf = [&](const PlacedLine& line) { return settings.alignByGeometry ? InkOf(line) : std::nullopt; };

  std::optional<Rect> ink;
  for (const PlacedLine& line : _lines) {
    if (const auto more = inkOf(line)) ink = Union(ink, *more);
  }
  const float height = Size().y;
  // The whole block rises by one amount. A block 40 high, centred in a rectangle from 0 to 100,
  // rises by 50 - (-20) = 70 and covers 30 to 70.
  const float rise = shiftFor(ink.value_or(Rect{0, -height, 0, height})).y;
  for (PlacedLine& line : _lines) {
    // Sideways each line is aligned by itself, by its ink or else by its width. The ink is taken
    // before the line's cursors move.
    const Vector2 shift(shiftFor(inkOf(line).value_or(Rect{0, 0, line.width, 0})).x, rise);
    for (PlacedCharacter& character : CharactersOf(line)) character.cursor += shift;
    line.top += rise;
    line.baseline += rise;
  }
}

int TextGenerator::EndOf(const PlacedLine& line) const {
  // Compares addresses, so the line has to be the element of _lines itself, not a copy.
  return &line == &_lines.back() ? static_cast<int>(_characters.size()) : (&line + 1)->start;
}

std::span<PlacedCharacter> TextGenerator::CharactersOf(const PlacedLine& line) {
  return {_characters.begin() + line.start, _characters.begin() + EndOf(line)};
}

std::optional<Rect> TextGenerator::InkOf(const PlacedLine& line) {
  std::optional<Rect> ink;
  for (const PlacedCharacter& character : CharactersOf(line)) {
    if (!character.glyph) continue;
    // Glyph bounds are relative to a pen on the baseline and in units of the font size, whereas
    // the cursor is at the line's top.
    const Vector2 pen(character.cursor.x, line.baseline);
    const Rect& bounds = character.glyph->bounds;
    ink =
        Union(ink, Rect::Between(pen + bounds.Min() * character.style.size, pen + bounds.Max() * character.style.size));
  }
  return ink;
}

}  // namespace parlour
