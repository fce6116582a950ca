#pragma once

#include "platform/assets/importer.h"

namespace parlour {

TypeList RenderTypes();
/// Pictures and shaders.
std::span<const Importer> RenderImporters();

}  // namespace parlour
