#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The device's input method or on-screen keyboard. The window sends typed text only between Begin and End.
class TextEntry {
 public:
  static void Begin();
  /// Drops what is being composed.
  static void End();
  /// Tells the input method where on the screen the caret is, so that its candidates show beside it.
  static void PlaceCaret(const Rect& area);
};

/// The device's clipboard; without a window, one of the app's own.
class Clipboard {
  PARLOUR_STATIC_CLASS(Clipboard, "Engine.Clipboard");

  static std::string Text();
  static void SetText(std::string_view text);
};

}  // namespace parlour
