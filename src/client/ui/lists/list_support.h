#pragma once

#include "platform/scene/scene_object.h"

// What the lists have in common.

namespace parlour {

/// No list keeps more cells than this.
inline constexpr int kMaxPoolSize = 10'000;

template <class Number>
bool IsPositive(Number number) {
  return number > 0;
}

inline bool IsPositive(Vector2 size) { return size.x > 0 && size.y > 0; }

template <class Size>
void RequirePositive(std::string_view name, Size size) {
  if (!IsPositive(size)) throw Error("{} must be above 0", name);
}

/// Describes a size or a count that nobody may set to 0 or less. One that starts at 0 can still be copied.
template <auto field, class T, class Base>
void DescribePositive(TypeBuilder<T, Base>& type, std::string_view name, unsigned access = kSaved | kScript) {
  using Size = std::remove_cvref_t<decltype(std::declval<T&>().*field)>;
  type.Property(
      name, [](const T& self) { return self.*field; },
      [](T& self, Size size) {
        if (self.Owner().IsInScene() || size != self.*field) RequirePositive("it", size);
        self.*field = size;
      },
      access);
}

inline std::string ItemName(int index) { return fmt::format("item{}", index); }

/// The first T on the component's object or its active descendants. While that object is itself hidden, any will do.
template <class T>
T* FindPartOf(const Component& whole) {
  return whole.GetComponentInChildren<T>(!whole.Owner().ActiveInHierarchy());
}

/// Lets a loop that runs callbacks notice that one of them has begun the work anew, or has destroyed the list.
class Pass {
 public:
  /// Overtakes every earlier pass on the same counter.
  Pass(const Object& list, uint64_t& counter) : _list(list), _counter(counter), _number(++counter) {}
  bool IsOvertaken() const { return _counter != _number || _list.IsDestroyed(); }

 private:
  const Object& _list;
  const uint64_t& _counter;
  const uint64_t _number;
};

}  // namespace parlour
