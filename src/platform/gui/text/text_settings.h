#pragma once

#include "platform/gui/text/font.h"
#include "platform/gui/text_anchor.h"

namespace parlour {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate leaves out the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };

PARLOUR_ENUM(FontStyle, "Engine.FontStyle", {"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic},
             {"BoldAndItalic", BoldAndItalic});
PARLOUR_ENUM(HorizontalWrapMode, "Engine.HorizontalWrapMode", {"Wrap", Wrap}, {"Overflow", Overflow});
PARLOUR_ENUM(VerticalWrapMode, "Engine.VerticalWrapMode", {"Truncate", Truncate}, {"Overflow", Overflow});

/// Everything but the text and its rectangle that decides where the characters lie.
struct TextSettings {
  /// None means the device's own.
  Ref<Font> font;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;
  /// In line heights, from the top of one line to the top of the next.
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Aligns what the glyphs cover rather than the room that they take.
  bool alignByGeometry = false;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Takes the largest size of the range at which the text fits, in place of `fontSize`.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;

  bool operator==(const TextSettings&) const = default;
};

}  // namespace parlour
