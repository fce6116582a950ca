#pragma once

#include <algorithm>

#include "platform/meta/describe.h"

// For assets that are lists of named records.

namespace parlour {

template <class T>
void RequireEntries(const std::vector<Ref<T>>& list, std::string_view listName) {
  if (std::ranges::any_of(list, [](const Ref<T>& entry) { return !entry; })) throw Error("null among the {}", listName);
}

/// Throws when no entry has that name.
template <class T>
size_t IndexOfName(const std::vector<Ref<T>>& list, const std::string& name, std::string_view kind) {
  const auto found = std::ranges::find(
      list, name, [](const Ref<T>& entry) -> auto& { return entry->name; });
  if (found == list.end()) throw Error("there is no {} \"{}\"", kind, name);
  return found - list.begin();
}

}  // namespace parlour
