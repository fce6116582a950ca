#pragma once

#include "platform/meta/table.h"

// A std::vector, a std::map or an OrderedMap in a field, or returned by non-const reference, is shown to scripts live:
// they may change it from inside any callback. So a walk that calls scripts goes by index, or over a copy.

namespace parlour {

/// Throws unless 0 <= index < count.
size_t CheckIndex(int64_t index, size_t count);

class Collection : public Object {
  PARLOUR_CLASS(Collection, Object, "Standard.Collection");

  virtual size_t Count() const = 0;
  virtual void Clear() = 0;
  virtual Ref<Table> ToTable() const = 0;
  /// The C++ container shown, or null once its owner has been destroyed.
  virtual const void* Container() const = 0;
};

class List : public Collection {
  PARLOUR_CLASS(List, Collection, "Standard.List");

  virtual Value At(int index) const = 0;
  virtual void SetAt(int index, Value element) = 0;
  virtual void Insert(int index, Value element) = 0;
  virtual void RemoveAt(int index) = 0;

  void Add(Value element) { Insert(static_cast<int>(Count()), std::move(element)); }
  /// -1 when it is absent.
  int IndexOf(Value element) const;
  bool Remove(Value element);
  std::vector<Value> Elements() const;
  Ref<Table> ToTable() const override { return New<PlainTable>(Elements()); }

 private:
  /// The value as the list would give it back after storing it.
  virtual Value AsElement(Value value) const = 0;
};

class Map : public Collection {
  PARLOUR_CLASS(Map, Collection, "Standard.Map");

  /// Nothing when the key is absent.
  virtual std::optional<Value> Find(Value key) const = 0;
  virtual void Set(Value key, Value element) = 0;
  virtual bool Remove(Value key) = 0;
  virtual std::vector<Entry> Entries() const = 0;

  Ref<Table> ToTable() const override { return New<PlainTable>(Entries()); }
};

/// A collection over a container of its own, or over one that `owner` holds (none for a class-wide container).
template <class Interface, class Items>
class CollectionOf : public Interface {
 public:
  explicit CollectionOf(Items items) : _own(std::move(items)), _items(&_own) {}
  CollectionOf(Items& items, Object* owner) : _items(&items), _owner(owner) {}

  size_t Count() const override { return Get().size(); }
  void Clear() override { Get().clear(); }
  const void* Container() const override { return _owner.WasDestroyed() ? nullptr : _items; }

 protected:
  Items& Get() const {
    if (!Container()) ThrowMissingObject();
    return *_items;
  }

 private:
  Items _own;
  Items* _items;
  Ref<Object> _owner;
};

template <class T>
class ListOf final : public CollectionOf<List, std::vector<T>> {
 public:
  using CollectionOf<List, std::vector<T>>::CollectionOf;

  Value At(int index) const override { return Convert<T>::Box(*Position(index)); }
  void SetAt(int index, Value element) override { *Position(index) = Unbox<T>(std::move(element)); }
  void Insert(int index, Value element) override {
    T item = Unbox<T>(std::move(element));
    this->Get().insert(Position(index, 1), std::move(item));
  }
  void RemoveAt(int index) override { this->Get().erase(Position(index)); }

 private:
  Value AsElement(Value value) const override { return Convert<T>::Box(Unbox<T>(std::move(value))); }
  auto Position(int index, size_t beyond = 0) const {
    return this->Get().begin() + CheckIndex(index, this->Count() + beyond);
  }
};

template <class Items>
class MapOf final : public CollectionOf<Map, Items> {
  using Key = typename Items::key_type;
  using Mapped = typename Items::mapped_type;

 public:
  using CollectionOf<Map, Items>::CollectionOf;

  std::optional<Value> Find(Value key) const override {
    const auto found = this->Get().find(Unbox<Key>(std::move(key)));
    if (found == this->Get().end()) return std::nullopt;
    return Box(found->second);
  }
  void Set(Value key, Value element) override {
    this->Get()[Unbox<Key>(std::move(key))] = Unbox<Mapped>(std::move(element));
  }
  bool Remove(Value key) override { return this->Get().erase(Unbox<Key>(std::move(key))) != 0; }
  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    for (const auto& [key, element] : this->Get()) entries.emplace_back(Box(key), Box(element));
    return entries;
  }
};

template <class T>
struct Convert<std::vector<T>> {
  static constexpr ValueType kType{.kind = ValueKind::List, .element = &Convert<T>::kType};
  static Value ShowLive(std::vector<T>& items, Object* owner) {
    return Value(Ref<Object>(new ListOf<T>(items, owner)));
  }
  static Value Box(std::vector<T> items) {
    // Plain pointers would not outlast the frame.
    if constexpr (std::is_pointer_v<T>) {
      return parlour::Box(std::vector<Ref<std::remove_pointer_t<T>>>(items.begin(), items.end()));
    } else {
      return Value(Ref<Object>(new ListOf<T>(std::move(items))));
    }
  }
  static std::vector<T> Unbox(Value& value) {
    std::vector<T> items;
    for (Value& element : static_cast<PlainTable*>(value.AsObject())->elements) {
      items.push_back(Convert<T>::Unbox(element));
    }
    return items;
  }
};

template <class Items>
requires requires { typename Items::mapped_type; }
struct Convert<Items> {
  using Key = Convert<typename Items::key_type>;
  using Mapped = Convert<typename Items::mapped_type>;
  static constexpr ValueType kType{.kind = ValueKind::Map, .element = &Mapped::kType, .key = &Key::kType};
  static Value ShowLive(Items& items, Object* owner) { return Value(Ref<Object>(new MapOf<Items>(items, owner))); }
  static Value Box(Items items) { return Value(Ref<Object>(new MapOf<Items>(std::move(items)))); }
  static Items Unbox(Value& value) {
    Items items;
    for (auto& [key, element] : static_cast<PlainTable*>(value.AsObject())->entries) {
      items[Key::Unbox(key)] = Mapped::Unbox(element);
    }
    return items;
  }
};

/// A list or a map that scripts see as nil while it is absent. Unlike a std::optional of one, it is shown live.
template <class Items>
struct Absentable {
  /// Makes it present.
  Items& Ensure() {
    present = true;
    return items;
  }

  /// Empty while it is absent.
  Items items;
  bool present = false;
};

template <class Items>
struct Convert<Absentable<Items>> {
  static constexpr ValueType kType = Convert<Items>::kType.With(Presence::Optional);
  static Value ShowLive(Absentable<Items>& content, Object* owner) {
    return content.present ? Convert<Items>::ShowLive(content.items, owner) : Value();
  }
  static Value Box(const Absentable<Items>& content) {
    return content.present ? Convert<Items>::Box(content.items) : Value();
  }
  static Absentable<Items> Unbox(Value& value) {
    return value.IsNone() ? Absentable<Items>() : Absentable<Items>{Convert<Items>::Unbox(value), true};
  }
};

}  // namespace parlour
