#pragma once

#include "platform/gui/text/text_generator.h"

namespace parlour {

/// The run of a text's characters that an input field has room for.
struct TextWindow {
  // Each moves a window that begins at `start` no further than it takes to hold the caret and to leave no room unused.
  static TextWindow AlongLine(const TextGenerator& whole, int start, int caret, float width);
  static TextWindow OverLines(const TextGenerator& whole, int start, int caret, float height);

  int start = 0;
  int end = 0;
};

}  // namespace parlour
