/*
 * Builds the text for a share of the way from an old text to a new one. TextAt returns either text
 * whole at the ends; between them it joins the typed front of the new text with a filler, which is
 * the old text's remainder or, given a scramble set, random characters. Drawing those advances the
 * generator, so the same share can give different text twice.
 */
#include "platform/motion/typewriter.h"

#include <algorithm>

#include "base/utf.h"

namespace parlour {
namespace {

std::u32string CharactersOf(ScrambleMode mode, std::string_view custom) {
  const std::u32string upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower = U"abcdefghijklmnopqrstuvwxyz";
  const std::u32string numerals = U"0123456789";
  switch (mode) {
    case ScrambleMode::All: return upper + lower + numerals;
    case ScrambleMode::Uppercase: return upper;
    case ScrambleMode::Lowercase: return lower;
    case ScrambleMode::Numerals: return numerals;
    case ScrambleMode::Custom: return ToUtf32(custom);
    default: return {};
  }
}

int CountShown(const std::vector<StyledCharacter>& characters) {
  return static_cast<int>(std::ranges::count(characters, false, &StyledCharacter::isTag));
}

/// Appends every tag, so that all are closed, and of the other characters those from `first` to before `last`.
void AppendPart(std::string& text, const std::vector<StyledCharacter>& characters, int first, int last) {
  int index = 0;
  for (const StyledCharacter& character : characters) {
    // `index` counts shown characters alone, so a tag never shifts the range.
    if (character.isTag || (index >= first && index < last)) AppendUtf8(text, character.code);
    if (!character.isTag) ++index;
  }
}

}  // namespace

Typewriter::Typewriter(std::string text, bool richText, ScrambleMode mode, std::string_view customCharacters)
    : _text(std::move(text)), _richText(richText), _scramble(CharactersOf(mode, customCharacters)) {}

std::string Typewriter::TextAt(float share) {
  if (share >= 1) return _text;
  // Written as a negation so that NaN yields the old text too.
  if (!(share > 0)) return _oldText;

  const std::vector<StyledCharacter> characters = Read(_text);
  const int count = CountShown(characters);
  const int typed = RoundToInt(count * share);
  std::string text;
  AppendPart(text, characters, 0, typed);
  if (_scramble.empty()) {
    // What the old text has beyond the length of the new one shrinks away meanwhile.
    const std::vector<StyledCharacter> old = Read(_oldText);
    // With 10 old characters, 4 new ones and a share of 0.5, 2 are typed and the old ones from 2
    // to before 7 follow.
    AppendPart(text, old, typed, RoundToInt(Lerp<float>(std::max(CountShown(old), count), count, share)));
  } else {
    for (int i = typed; i != count; ++i) AppendUtf8(text, _scramble[_random() % _scramble.size()]);
  }
  return text;
}

std::vector<StyledCharacter> Typewriter::Read(std::string_view text) const {
  return _richText ? ReadMarkup(text) : ReadPlainText(text);
}

}  // namespace parlour
