#include "client/ui/component_cache.h"

namespace parlour {

void ComponentCache::Describe(TypeBuilder<ComponentCache, ScriptComponent>& type) {
  type.Field("group", &Self::group, kSaved | kScript)
      .Field("commonObjects", &Self::commonObjects, kScript)
      .Method("SetCacheToLua", &Self::SetCacheToLua)
      .Names("viewTable")
      .Method("SetCommonObjectToLua", &Self::SetCommonObjectToLua)
      .Names("viewTable")
      .Method("SetCommonObject", &Self::SetCommonObject)
      .Names("name, object");
  for (const ListKind& list : lists) list.describe(type);
}

void ComponentCache::SetCacheToLua(Table& viewTable) {
  const Ref<Table> target = TargetIn(viewTable);
  for (const ListKind& list : lists) {
    if (list.write) list.write(*this, *target);
  }
  WriteCommonObjects(*target);
}

void ComponentCache::SetCommonObject(const std::string& name, Ref<EngineObject> object) {
  commonObjects.Ensure()[name] = std::move(object);
}

Ref<Table> ComponentCache::TargetIn(Table& viewTable) const {
  const std::string key = group.value_or("");
  if (key.empty()) return &viewTable;
  if (viewTable.Get(key).IsNone()) viewTable.Set(key, New<PlainTable>());
  const Value content = viewTable.Get(key);
  auto* target = Cast<Table>(content.AsObject());
  if (!target) throw Error("the group \"{}\" of the view table holds {}, not a table", key, content.KindName());
  return target;
}

void ComponentCache::WriteCommonObjects(Table& target) const {
  for (const auto& [name, object] : OrderedMap(commonObjects.items)) target.Set(name, object);
}

}  // namespace parlour
