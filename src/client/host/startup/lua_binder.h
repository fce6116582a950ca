#pragma once

#include <string>
#include <vector>

namespace parlour {

class ScriptState;

/// The table of everything that the scripts can reach.
class LuaBinder {
 public:
  /// Builds the modules, and registers the classes, the callback factories and the preloaded classes.
  static void Bind(ScriptState& state);

  /// The rows of the table for which the catalogue has no class. Bind passes them over.
  static std::vector<std::string> MissingClasses();
};

}  // namespace parlour
