/*
 * Registers types under unique names, for lookup by name and for listing in the order they were
 * added.
 */
#include "platform/meta/type_catalog.h"

#include <unordered_map>

#include "base/error.h"
#include "platform/meta/event.h"

namespace parlour {
namespace {

std::vector<const TypeInfo*> ordered;
// The keys only view the names, which must therefore outlive the map.
std::unordered_map<std::string_view, const TypeInfo*> byName;

}  // namespace

void TypeCatalog::Add(TypeList types) {
  for (const TypeInfo* type : types) {
    // Adding the same type twice changes nothing. On a clash the first holder keeps the name, and
    // types earlier in the list stay added.
    const auto [entry, added] = byName.emplace(type->Name(), type);
    if (added) ordered.push_back(type);
    if (entry->second != type) throw Error("two classes are named {}", type->Name());
  }
}

const TypeInfo* TypeCatalog::Find(std::string_view name) {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

TypeList TypeCatalog::All() { return ordered; }

TypeList MetaTypes() {
  return kTypeList<Vector2, Vector3, Vector4, Quaternion, Color, Rect, ByteArray, EngineObject, EventBase, PlainEvent,
                   FloatEvent, BoolEvent, TextEvent, IntEvent, Vector2Event, Vector3Event>;
}

}  // namespace parlour
