/*
 * Keeps a table in two parts: a dense run under the keys 1 to n, and a list of pairs searched in
 * order. Reads and writes both find their place through SlotOf.
 */
#include "platform/meta/table.h"

#include <algorithm>

#include "platform/meta/describe.h"

namespace parlour {
namespace {

template <class Plain>
auto* SlotOf(Plain& table, const Value& key) {
  const auto* index = key.If<int64_t>();
  // With three elements, key 3 is elements[2]; keys 0 and 4 are looked up in the entries.
  if (index && *index >= 1 && *index <= std::ssize(table.elements)) return &table.elements[*index - 1];
  const auto found = std::ranges::find(table.entries, key, &Entry::first);
  return found == table.entries.end() ? nullptr : &found->second;
}

}  // namespace

void Table::Describe(TypeBuilder<Table, Object>&) {}

Value PlainTable::GetValue(const Value& key) const {
  const Value* slot = SlotOf(*this, key);
  return slot ? *slot : Value();
}

void PlainTable::SetValue(const Value& key, const Value& value) {
  if (Value* slot = SlotOf(*this, key)) {
    *slot = value;
  } else {
    // A new key never extends the elements, not even n + 1.
    entries.emplace_back(key, value);
  }
}

std::vector<Entry> PlainTable::Entries() const {
  std::vector<Entry> all;
  for (const Value& element : elements) all.emplace_back(Box(all.size() + 1), element);
  all.insert(all.end(), entries.begin(), entries.end());
  return all;
}

}  // namespace parlour
