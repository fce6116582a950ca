/*
 * Carries saved fields from originals to their copies, and counts the references that such fields
 * hold. Fill first sorts the queued pairs, because CopyOf finds them by binary search, then passes
 * field values through CopyValue, which rebuilds containers and records and swaps a known original
 * for its copy. A pair has to be queued before Fill, or references to its original stay as they
 * are.
 */
#include "platform/meta/copier.h"

#include <algorithm>
#include <unordered_set>

#include "platform/meta/engine_object.h"

namespace parlour {
namespace {

// A type without `create`, such as the abstract Function, is no record: there would be no blank
// object to fill.
bool IsRecord(Object& object) {
  return !Cast<EngineObject>(&object) && !Cast<Table>(&object) && object.Type().Own().create;
}

/// Those inside lists, maps and records too.
void ForEachSavedReference(Object& object, const std::function<void(Object&)>& visit) {
  std::unordered_set<Object*> records;
  std::vector<Value> open;
  const auto openFields = [&](Object& holder) {
    for (const Field* field : holder.Type().SavedFields()) open.push_back(field->Get(&holder));
  };

  for (openFields(object); !open.empty();) {
    Object* next = open.back().AsObject();
    open.pop_back();
    if (const auto* list = Cast<List>(next)) {
      for (Value& element : list->Elements()) open.push_back(std::move(element));
    } else if (const auto* map = Cast<Map>(next)) {
      for (Entry& entry : map->Entries()) open.push_back(std::move(entry.second));
    } else if (next) {
      visit(*next);
      // A record is visited once for each reference found but opened only once, so two records
      // that refer to each other do not keep the walk going.
      if (IsRecord(*next) && records.insert(next).second) openFields(*next);
    }
  }
}

}  // namespace

void Copier::Pair(Object& original, Object& copy) { _pairs.emplace_back(&original, &copy); }

void Copier::Fill() {
  _byOriginal.assign(_pairs.begin(), _pairs.end());
  std::ranges::sort(_byOriginal);
  for (const auto& [original, copy] : std::exchange(_pairs, {})) CopyFields(*original, *copy);
}

Object* Copier::CopyOf(const Object& original) const {
  const auto paired = std::ranges::lower_bound(_byOriginal, &original, {}, &std::pair<const Object*, Object*>::first);
  if (paired != _byOriginal.end() && paired->first == &original) return paired->second;
  const auto record = _records.find(&original);
  return record == _records.end() ? nullptr : record->second.Get();
}

void Copier::CopyFields(Object& original, Object& copy) {
  for (const Field* field : original.Type().SavedFields()) {
    if (field->copyStraight) {
      field->copyStraight(*field, original, copy);
    } else {
      field->Set(&copy, CopyValue(field->Get(&original)));
    }
  }
}

Value Copier::CopyValue(const Value& value) {
  Object* object = value.AsObject();
  if (!object) return value;
  // Looked up first, so a record held by two fields is copied once and both copies share the
  // result.
  if (Object* known = CopyOf(*object)) return Value(Ref(known));

  const NestingGuard nesting;
  if (const auto* list = Cast<List>(object)) {
    auto elements = list->Elements();
    for (Value& element : elements) element = CopyValue(element);
    return Box(std::move(elements));
  }
  if (const auto* map = Cast<Map>(object)) {
    auto entries = map->Entries();
    for (Entry& entry : entries) entry.second = CopyValue(entry.second);
    return Box(Ref<Table>(New<PlainTable>(std::move(entries))));
  }
  if (const auto* array = Cast<ByteArray>(object)) return Box(New<ByteArray>(array->bytes));
  if (!IsRecord(*object)) return value;

  // Registered before its fields are filled: when A refers to B and B back to A, copying B finds
  // A's copy here instead of recursing without end.
  const Ref<Object> copy = _records[object] = object->Type().Create();
  CopyFields(*object, *copy);
  return Value(copy);
}

// `known` is taken by value because the walk adds to its counts. An object given with 1 and found
// in two saved fields ends at 3, so a fourth reference means an outside holder.
bool IsReferencedFromOutside(std::unordered_map<Object*, int> known) {
  for (const auto& [object, count] : known) {
    ForEachSavedReference(*object, [&](Object& target) {
      if (const auto found = known.find(&target); found != known.end()) ++found->second;
    });
  }
  // The views through which the fields were just read hold their owners too.
  Object::Collect();
  return std::ranges::any_of(known, [](const auto& each) { return each.first->GetAnchor().references > each.second; });
}

}  // namespace parlour
