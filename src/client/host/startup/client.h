#pragma once

namespace parlour {

/// Adds the client's classes to the TypeCatalog.
void AddClientTypes();

/// Applies the build settings, and hands the client's lower classes the higher ones that they call on. Comes once the
/// settings have been read, before the start scene loads.
void PrepareClient();

}  // namespace parlour
