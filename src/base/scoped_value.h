#pragma once

#include <type_traits>
#include <utility>

namespace parlour {

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { _variable = std::move(_before); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& _variable;
  T _before;
};

}  // namespace parlour
