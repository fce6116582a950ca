#pragma once

#include "platform/assets/importer.h"

namespace parlour {

TypeList MediaTypes();
/// Sound files.
std::span<const Importer> MediaImporters();

}  // namespace parlour
