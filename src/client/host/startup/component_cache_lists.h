#pragma once

namespace parlour {

/// Hands ComponentCache its table of lists, and adds the classes of their entries to the catalogue.
void AddComponentCacheLists();

}  // namespace parlour
