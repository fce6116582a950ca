#pragma once

#include <any>
#include <map>

#include "base/ordered_map.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Names parts of a view, in one list for each class, and writes them into the scripts' table of the view.
/// Of two entries of one name the later wins, and one without an object takes its name out of the table.
class ComponentCache final : public ScriptComponent {
  PARLOUR_CLASS(ComponentCache, ScriptComponent, "ComponentCache");

  /// One of the lists; see component_cache_list.h.
  struct ListKind {
    /// The generic class of its entries, and their own.
    std::array<const TypeInfo*, 2> classes;
    bool isRegistered;
    void (*describe)(TypeBuilder<ComponentCache, ScriptComponent>& type);
    /// Null for a list that is not written.
    void (*write)(ComponentCache& cache, Table& target);
  };

  /// In the order in which they are written. Some of their classes lie above this one, so the table is handed in,
  /// before the class is first used.
  static inline std::span<const ListKind> lists;

  void SetCacheToLua(Table& viewTable);
  void SetCommonObjectToLua(Table& viewTable) { WriteCommonObjects(*TargetIn(viewTable)); }
  void SetCommonObject(const std::string& name, Ref<EngineObject> object);

  template <class Record>
  std::vector<Ref<Record>>& Entries() {
    std::any& entries = _entries[&TypeOf<Record>()];
    if (!entries.has_value()) entries = std::vector<Ref<Record>>();
    return std::any_cast<std::vector<Ref<Record>>&>(entries);
  }

  /// Unless it is empty, the entries go into the sub-table of that name.
  OptionalText group = "";
  Absentable<OrderedMap<std::string, Ref<EngineObject>>> commonObjects;

 private:
  Ref<Table> TargetIn(Table& viewTable) const;
  void WriteCommonObjects(Table& target) const;

  /// By the class of the entries.
  std::map<const TypeInfo*, std::any> _entries;
};

}  // namespace parlour
