#pragma once

#include <string_view>

// A module holds the code that needs a heavy library, so that only a run that uses it pays for loading it. It lies
// beside the program (parlour_module in cmake/Targets.cmake), links none of the project's libraries, and stays open
// to the end of the process.

/// Marks a function that OpenModule can find.
#define PARLOUR_MODULE_ENTRY extern "C" [[gnu::visibility("default")]]

namespace parlour {

void* FindModuleEntry(std::string_view module, const char* entry);

/// Opens the module unless it is open, and returns one of its functions. Throws when either is missing.
template <class Function>
Function& OpenModule(std::string_view module, const char* entry) {
  return *reinterpret_cast<Function*>(FindModuleEntry(module, entry));
}

}  // namespace parlour
