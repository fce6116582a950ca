#pragma once

#include "packer/file_tree.h"

namespace parlour {

/// Replaces each "<name>.emoji", a text of emoji, by the picture "<name>_atlas.png" and its index "<name>.txt", made
/// from the device's colour font.
void PrepareEmojiAtlases(FileTree& sources);

}  // namespace parlour
