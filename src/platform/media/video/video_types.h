#pragma once

#include "platform/assets/importer.h"

namespace parlour {

TypeList VideoTypes();
/// Video files.
std::span<const Importer> VideoImporters();

}  // namespace parlour
