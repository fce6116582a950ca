/*
 * Joins a linked list, which holds the entries in order, to a hash index of iterators into that
 * list. Lookups go through the index and walks through the list, so each change must keep the two
 * in step. The list is what makes this work: its nodes stay put as others come and go, so the
 * stored iterators and text views stay valid.
 */
#pragma once

#include <stddef.h>

#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace parlour {

/// A hash map that is walked in the order in which its keys were first stored. Named as the standard maps are.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<const Key, Mapped>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { Fill(entries); }
  // Entries are added afresh, because a copied index would still point into the other map's list.
  OrderedMap(const OrderedMap& other) { Fill(other); }
  OrderedMap(OrderedMap&&) noexcept = default;
  // Taking the argument by value serves both copying and moving. Swapped lists keep their
  // iterators valid, so each index still fits its list.
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  bool contains(const Key& key) const { return _index.contains(IndexKey(key)); }
  iterator find(const Key& key) {
    const auto found = _index.find(IndexKey(key));
    return found == _index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // A key already present keeps its value and its place, and the arguments go unused.
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = _entries.emplace(end(), key, Mapped(std::forward<Args>(args)...));
    // The index key is made from the stored entry, not from the argument, whose text may be gone
    // after the call.
    _index.emplace(IndexKey(added->first), added);
    return {added, true};
  }
  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

  size_t erase(const Key& key) {
    // The index lets go first, since its text key views the entry about to be erased.
    const auto node = _index.extract(IndexKey(key));
    if (!node) return 0;
    _entries.erase(node.mapped());
    return 1;
  }
  void clear() { *this = OrderedMap(); }

 private:
  /// A text key is kept once, in its entry, which never moves; the index refers to it.
  using IndexKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  template <class Entries>
  void Fill(const Entries& entries) {
    for (const auto& [key, mapped] : entries) try_emplace(key, mapped);
  }

  std::list<value_type> _entries;
  std::unordered_map<IndexKey, iterator> _index;
};

}  // namespace parlour
