#pragma once

#include "packer/file_tree.h"

namespace parlour {

/// Replaces each "<name>.svg" by "<name>.png", and then each folder "<name>.atlas" by one "<name>.png" whose sprites
/// are the folder's pictures. Settings follow their pictures.
void PreparePictures(FileTree& sources);

}  // namespace parlour
