/*
 * Describes lists and maps to scripts and holds the parts that need no element type. The work here
 * goes through virtual calls such as At, Find and Entries, which the templates in the header
 * implement over the real container. Values cross that border boxed, so each read yields a fresh
 * Value.
 */
#include "platform/meta/collections.h"

#include "platform/meta/describe.h"

namespace parlour {
namespace {

// Unlike the Set operator, which overwrites, this refuses a key that is present and leaves the map
// as it was.
void AddToMap(Map& map, const Value& key, const Value& element) {
  if (map.Find(key)) throw Error("the key {} is already there", key.ToString());
  map.Set(key, element);
}

// Entries returns a copy, so moving out of it leaves the map untouched, and scripts get a snapshot
// of the keys or values.
template <Value Entry::*side>
std::vector<Value> SideOf(const Map& map) {
  std::vector<Value> values;
  for (Entry& entry : map.Entries()) values.push_back(std::move(entry.*side));
  return values;
}

}  // namespace

// The caller chooses the count: ListOf::Insert passes one more than the size, so in a list of 3
// the index 3 is accepted there but refused by At.
size_t CheckIndex(int64_t index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) {
    throw Error("the index {} is out of range: there are {} places", index, count);
  }
  return static_cast<size_t>(index);
}

void Collection::Describe(TypeBuilder<Collection, Object>& type) {
  type.Property("Count", &Collection::Count)
      .Property("Length", &Collection::Count)
      .Method("Clear", &Collection::Clear)
      .Method("ToTable", &Collection::ToTable)
      .Operator(Operator::Length, [](const Collection& collection) { return collection.Count(); });
}

void List::Describe(TypeBuilder<List, Collection>& type) {
  type.Method("Add", &List::Add)
      .Names("element")
      .Method("Insert", &List::Insert)
      .Names("index, element")
      .Method("Remove", &List::Remove)
      .Names("element")
      .Method("RemoveAt", &List::RemoveAt)
      .Names("index")
      .Method("IndexOf", &List::IndexOf)
      .Names("element")
      .Method("Contains", [](const List& list, Value element) { return list.IndexOf(std::move(element)) >= 0; })
      .Names("element")
      .Operator(Operator::Get, [](const List& list, int index) { return list.At(index); })
      .Operator(Operator::Set, [](List& list, int index, Value element) { list.SetAt(index, std::move(element)); });
}

// The value is first brought to its stored form, or equal ones could differ: in a list of floats
// 0.1 is kept as about 0.100000001, which the double 0.1 does not match. A value that cannot be an
// element throws.
int List::IndexOf(Value element) const {
  element = AsElement(std::move(element));
  for (int i = 0; i < static_cast<int>(Count()); ++i) {
    if (At(i) == element) return i;
  }
  return -1;
}

// Removes the first match only; further duplicates stay.
bool List::Remove(Value element) {
  const int index = IndexOf(std::move(element));
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

std::vector<Value> List::Elements() const {
  std::vector<Value> elements(Count());
  for (int i = 0; Value & element : elements) element = At(i++);
  return elements;
}

void Map::Describe(TypeBuilder<Map, Collection>& type) {
  type.Property("Keys", &SideOf<&Entry::first>)
      .Property("Values", &SideOf<&Entry::second>)
      .Method("Add", &AddToMap)
      .Names("key, element")
      .Method("Remove", &Map::Remove)
      .Names("key")
      .Method("ContainsKey", [](const Map& map, Value key) { return map.Find(std::move(key)).has_value(); })
      .Names("key")
      .Operator(Operator::Get, [](const Map& map, Value key) { return map.Find(std::move(key)).value_or(Value()); })
      .Operator(Operator::Set, [](Map& map, Value key, Value element) { map.Set(std::move(key), std::move(element)); });
}

}  // namespace parlour
