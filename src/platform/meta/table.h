#pragma once

#include "platform/meta/convert.h"

namespace parlour {

using Entry = std::pair<Value, Value>;

/// A script's table. It is destroyed when its script state closes.
class Table : public Object {
  PARLOUR_CLASS(Table, Object, "Binding.Table");

  /// These two act as the script's own t[key] would, metatables included.
  virtual Value GetValue(const Value& key) const = 0;
  virtual void SetValue(const Value& key, const Value& value) = 0;
  /// The values from index 1 to the table's length.
  virtual std::vector<Value> Elements() const = 0;
  virtual std::vector<Entry> Entries() const = 0;

  template <class Key>
  Value Get(const Key& key) const {
    return GetValue(Box(key));
  }
  template <class Key, class T>
  void Set(const Key& key, T&& value) {
    SetValue(Box(key), Box(std::forward<T>(value)));
  }
};

/// A table made in C++. A script that is given one gets a new Lua table with the same content.
class PlainTable final : public Table {
 public:
  PlainTable() = default;
  explicit PlainTable(std::vector<Value> elements) : elements(std::move(elements)) {}
  explicit PlainTable(std::vector<Entry> entries) : entries(std::move(entries)) {}

  Value GetValue(const Value& key) const override;
  void SetValue(const Value& key, const Value& value) override;
  std::vector<Value> Elements() const override { return elements; }
  std::vector<Entry> Entries() const override;

  /// Under the keys 1, 2 and so on.
  std::vector<Value> elements;
  /// Under any other key.
  std::vector<Entry> entries;
};

}  // namespace parlour
