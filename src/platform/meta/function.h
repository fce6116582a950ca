#pragma once

#include <functional>

#include "platform/meta/convert.h"

namespace parlour {

/// Something callable with any values: a script's function, or a C++ one in its place. One Lua function is one
/// Function. It is destroyed when it is released and when its script state closes, so a Ref<Function> that is not
/// empty can be called. A script's function is called on the main thread only; its errors are thrown as ScriptError.
class Function : public Object {
  PARLOUR_CLASS(Function, Object, "Binding.Function");

  /// Returns the first result.
  virtual Value Apply(std::span<const Value> arguments) = 0;

  template <class... Args>
  Value Call(Args&&... arguments) {
    return Apply(std::array<Value, sizeof...(Args)>{Box(std::forward<Args>(arguments))...});
  }

  /// Takes the function away from everyone who holds it.
  void Release() { Retire(); }
};

template <class Shape>
class Callback;

/// A typed callback that a script or C++ code can fill. Calling an empty one does nothing, and no result counts as
/// R(). The callback may be replaced or cleared during its own call.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(Ref<Function> function) : _function(std::move(function)) {}

  template <class F>
  requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F function)
      : _native(new Native(std::move(function))), _function(_native) {}

  explicit operator bool() const { return static_cast<bool>(_function); }
  bool operator==(const Callback& other) const { return _function == other._function; }
  const Ref<Function>& GetFunction() const { return _function; }

  R operator()(Args... arguments) const {
    if (!_function) return R();
    if (_native) return _native->function(std::forward<Args>(arguments)...);
    [[maybe_unused]] Value result = _function->Call(arguments...);
    if constexpr (!std::is_void_v<R>) return result.IsNone() ? R() : Unbox<R>(std::move(result));
  }

 private:
  struct Native final : Function {
    explicit Native(std::function<R(Args...)> function) : function(std::move(function)) {}

    Value Apply(std::span<const Value> arguments) override {
      std::array<Value, sizeof...(Args)> values;
      for (size_t i = 0; i != values.size(); ++i) {
        if (i < arguments.size()) values[i] = arguments[i];
        Coerce(values[i], *kValueTypes<Args...>[i]);
      }
      return [&]<size_t... i>(std::index_sequence<i...>) {
        if constexpr (std::is_void_v<R>) {
          function(ConvertOf<Args>::Unbox(values[i])...);
          return Value();
        } else {
          return Box(function(ConvertOf<Args>::Unbox(values[i])...));
        }
      }
      (std::index_sequence_for<Args...>());
    }

    std::function<R(Args...)> function;
  };

  Native* _native = nullptr;
  Ref<Function> _function;
};

/// Any number of results.
struct Results : std::vector<Value> {};

/// A pair or a tuple is several results.
template <class R>
inline constexpr std::span<const ValueType* const> kResultTypes = kValueTypes<R>;
template <>
inline constexpr std::span<const ValueType* const> kResultTypes<void>{};
template <>
inline constexpr std::span<const ValueType* const> kResultTypes<Results> = kValueTypes<Value>;
template <class... Rs>
inline constexpr std::span<const ValueType* const> kResultTypes<std::tuple<Rs...>> = kValueTypes<Rs...>;
template <class First, class Second>
inline constexpr std::span<const ValueType* const> kResultTypes<std::pair<First, Second>> = kValueTypes<First, Second>;

template <class R, class... Args>
inline constexpr Signature kSignature{kValueTypes<Args...>, kResultTypes<R>};

template <class R, class... Args>
struct Convert<Callback<R(Args...)>> {
  static constexpr ValueType kType{.kind = ValueKind::Object,
                                   .presence = Presence::Lenient,
                                   .type = &TypeOf<Function>(),
                                   .signature = &kSignature<R, Args...>};
  static Value Box(const Callback<R(Args...)>& callback) { return parlour::Box(callback.GetFunction()); }
  static Callback<R(Args...)> Unbox(Value& value) { return Callback<R(Args...)>(Convert<Ref<Function>>::Unbox(value)); }
};

using Action = Callback<void()>;

}  // namespace parlour
