#pragma once

namespace parlour {

/// Adds every folder's classes to the TypeCatalog, and its importers. The player, the packer and the tests begin with
/// this; calling it again changes nothing.
void FillCatalog();

}  // namespace parlour
