#pragma once

#include <random>

#include "platform/gui/text/markup.h"
#include "platform/meta/describe.h"

namespace parlour {

/// Which random characters stand for those that are not typed yet.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };
PARLOUR_ENUM(ScrambleMode, "Tweening.ScrambleMode", {"None", None}, {"All", All}, {"Uppercase", Uppercase},
             {"Lowercase", Lowercase}, {"Numerals", Numerals}, {"Custom", Custom});

/// Types a text over another, character by character.
class Typewriter {
 public:
  /// With `richText` the tags take no time and are never cut. `customCharacters` count in the mode Custom.
  Typewriter(std::string text, bool richText, ScrambleMode mode, std::string_view customCharacters);

  void SetOldText(std::string text) { _oldText = std::move(text); }
  std::string TextAt(float share);

 private:
  std::vector<StyledCharacter> Read(std::string_view text) const;

  std::string _text;
  std::string _oldText;
  bool _richText;
  std::u32string _scramble;
  std::minstd_rand _random;
};

}  // namespace parlour
