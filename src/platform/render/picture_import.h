#pragma once

#include "platform/assets/importer.h"

namespace parlour {

/// Makes a texture of a PNG or JPEG file, and the sprites that its settings list, or else one of all of it.
void ImportPicture(AssetImport& file);

}  // namespace parlour
