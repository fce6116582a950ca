#pragma once

#include "platform/gui/text/typeface.h"

// The fonts installed on the device. They are listed once, on a thread of their own, and each is opened when it is
// first needed and then stays open. Main thread only.

namespace parlour {

/// Starts the listing, which takes a while, so that it is done by the first text. Else the first text waits for it.
void ListSystemFontsAhead();

/// The face of texts that have no font. Throws when the device has none.
Typeface& DefaultSystemFace();
/// The first face that has the character; null when none has.
Typeface* SystemFaceWith(char32_t character);

}  // namespace parlour
