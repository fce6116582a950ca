/*
 * Hands out the list of text types and the font importers.
 */
#pragma once

#include "platform/assets/importer.h"

namespace parlour {

TypeList TextTypes();
std::span<const Importer> TextImporters();

}  // namespace parlour
