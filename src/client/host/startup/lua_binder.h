#pragma once

#include <string>
#include <vector>

namespace parlour {

class ScriptState;
class TypeInfo;

/// The table of everything that the scripts can reach.
class LuaBinder {
 public:
  struct Row {
    /// From the global table.
    std::string Path() const;

    const TypeInfo* type;
    std::string_view module;
    /// It appears only when a script requires its full name.
    bool isPreloaded;
  };

  /// In the order of registration.
  static std::vector<Row> Rows();
  /// By their paths from the global table.
  static std::vector<std::string> CallbackFactories();

  /// Builds the modules, and registers the classes, the callback factories and the preloaded classes.
  static void Bind(ScriptState& state);

  /// The rows of the table for which the catalogue has no class. Bind passes them over.
  static std::vector<std::string> MissingClasses();
};

}  // namespace parlour
