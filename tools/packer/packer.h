#pragma once

#include <string>

#include "packer/file_tree.h"

namespace parlour {

/// Packs the sources in `source` (see docs/content.md) into `output`/app and `output`/store. The same sources give the
/// same bytes. Every source is loaded as the player would load it, so a World must exist; a mistake is thrown with its
/// place, before anything is written.
void Pack(const std::string& source, const std::string& output);

/// The text of "version.txt". Throws for a file that the hot update could not fetch.
std::string VersionListOf(const FileTree& store);

}  // namespace parlour
