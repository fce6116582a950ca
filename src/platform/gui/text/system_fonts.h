#pragma once

#include "platform/gui/text/typeface.h"

// The fonts installed on the device. They are listed on first use, and each is opened when it is first needed and then
// stays open. Main thread only.

namespace parlour {

/// The face of texts that have no font. Throws when the device has none.
Typeface& DefaultSystemFace();
/// The first face that has the character; null when none has.
Typeface* SystemFaceWith(char32_t character);

}  // namespace parlour
