#pragma once

#include "platform/meta/collections.h"
#include "platform/meta/compounds.h"
#include "platform/meta/function.h"

// The thin typed layer under TypeBuilder: it turns pointers to functions and fields into Methods.

namespace parlour::detail {

/// `T` is void for a class-wide member.
template <class T>
decltype(auto) SelfAs(void* self) {
  if constexpr (CompoundType<T>) {
    return Convert<T>::From(*static_cast<Compound*>(self));
  } else {
    return static_cast<T&>(*static_cast<Object*>(self));
  }
}

template <class T>
Object* OwnerOf(void* self) {
  return ObjectType<T> ? static_cast<Object*>(self) : nullptr;
}

/// A conversion with `Give` hands the result over without a Value.
template <class R>
void AddResult(R&& result, ResultSink& results) {
  if constexpr (requires { ConvertOf<R>::Give(result, results); }) {
    ConvertOf<R>::Give(result, results);
  } else {
    results.Add(Box(std::forward<R>(result)));
  }
}

template <class R>
void AddResults(R&& result, Object* owner, ResultSink& results) {
  using Bare = std::remove_cvref_t<R>;
  if constexpr (std::same_as<R, Results>) {
    for (Value& each : result) results.Add(std::move(each));
  } else if constexpr (kResultTypes<Bare>.size() > 1) {
    std::apply([&](auto&... each) { (AddResult(each, results), ...); }, result);
  } else if constexpr (std::same_as<R, Bare&> && requires { &ConvertOf<R>::ShowLive; }) {
    results.Add(ConvertOf<R>::ShowLive(result, owner));
  } else {
    AddResult(std::forward<R>(result), results);
  }
}

template <class Parameter>
inline constexpr bool kIsRest = std::same_as<Parameter, std::span<const Value>>;

/// A conversion with `Take` reads the argument without a Value where it can.
template <class Parameter>
decltype(auto) Argument(Arguments& arguments, size_t index) {
  using Conversion = ConvertOf<Parameter>;
  if constexpr (kIsRest<Parameter>) {
    return Parameter(arguments.All());
  } else if constexpr (requires { Conversion::Take(arguments, index); }) {
    return Conversion::Take(arguments, index);
  } else {
    return Conversion::Unbox(arguments.At(index));
  }
}

/// Element `index` of the arguments taken, handed on as it was taken: a value as an rvalue, a reference as itself.
template <size_t index, class Taken>
decltype(auto) Pass(Taken& taken) {
  return std::forward<std::tuple_element_t<index, Taken>>(std::get<index>(taken));
}

/// Calls what a bound pointer points at: on `self` unless the member is class-wide, whose object then comes first.
template <class T, class Pointer, class... Args>
decltype(auto) CallTarget(Pointer target, [[maybe_unused]] void* self, Args&&... arguments) {
  if constexpr (std::is_void_v<T>) {
    return target(std::forward<Args>(arguments)...);
  } else if constexpr (std::is_member_pointer_v<Pointer>) {
    return (SelfAs<T>(self).*target)(std::forward<Args>(arguments)...);
  } else {
    return target(SelfAs<T>(self), std::forward<Args>(arguments)...);
  }
}

template <class T, class Pointer, class R, class Indices, class... Parameters>
struct FunctionInvoker;

template <class T, class Pointer, class R, size_t... i, class... Parameters>
struct FunctionInvoker<T, Pointer, R, std::index_sequence<i...>, Parameters...> {
  static R Call(Pointer target, [[maybe_unused]] void* self, [[maybe_unused]] Arguments& arguments) {
    // Braces take the arguments in order, so that the first one that does not fit is the one reported.
    [[maybe_unused]] std::tuple<decltype(Argument<Parameters>(arguments, i))...> taken{
        Argument<Parameters>(arguments, i)...};
    return CallTarget<T>(target, self, Pass<i>(taken)...);
  }

  static void Invoke(const Method& method, void* self, Arguments& arguments, ResultSink& results) {
    if constexpr (std::is_void_v<R>) {
      Call(method.Target<Pointer>(), self, arguments);
    } else {
      AddResults(Call(method.Target<Pointer>(), self, arguments), OwnerOf<T>(self), results);
    }
  }

  static double CallOnNumbers(const Method& method, void* self, [[maybe_unused]] const double* numbers) {
    if constexpr (std::is_void_v<R>) {
      CallTarget<T>(method.Target<Pointer>(), self, static_cast<Parameters>(numbers[i])...);
      return 0;
    } else {
      return CallTarget<T>(method.Target<Pointer>(), self, static_cast<Parameters>(numbers[i])...);
    }
  }
};

/// Whether a member can have a Method::NumberCaller: of an object class or class-wide, with only floating-point
/// parameters, taken as values, and a floating-point result or none.
template <class T, class R, class... Parameters>
inline constexpr bool kCallableOnNumbers =
    (std::is_void_v<T> || ObjectType<T>)&&(std::is_void_v<R> ||
                                           std::is_floating_point_v<R>)&&(std::is_floating_point_v<Parameters>&&...) &&
    sizeof...(Parameters) <= Method::kMostNumbers;

template <class T, class Pointer, class Content>
struct FieldInvoker {
  static Content& Slot(const Method& method, [[maybe_unused]] void* self) {
    if constexpr (std::is_void_v<T>) {
      return *method.Target<Pointer>();
    } else {
      return SelfAs<T>(self).*method.Target<Pointer>();
    }
  }

  static void Get(const Method& method, void* self, Arguments&, ResultSink& results) {
    AddResults(Slot(method, self), OwnerOf<T>(self), results);
  }

  static void Set(const Method& method, void* self, Arguments& arguments, ResultSink&) {
    Slot(method, self) = Argument<Content>(arguments, 0);
  }

  static double GetNumber(const Method& method, void* self, const double*) { return Slot(method, self); }

  static double SetNumber(const Method& method, void* self, const double* numbers) {
    Slot(method, self) = static_cast<Content>(numbers[0]);
    return 0;
  }

  static void CopyStraight(const Field& field, Object& from, Object& to) {
    Slot(field.get, &to) = Slot(field.get, &from);
  }
};

/// A value that refers to nothing, which a copy can take as it is.
template <class Content>
constexpr bool IsPlain() {
  constexpr ValueKind kind = ConvertOf<Content>::kType.kind;
  return kind == ValueKind::Bool || kind == ValueKind::Integer || kind == ValueKind::Number ||
         kind == ValueKind::Text || kind == ValueKind::Compound;
}

/// The result and the parameters of a bound pointer, without the object that it is called on.
template <class Pointer>
struct Accessor;
template <class R, class Class, class... Parameters>
struct Accessor<R (Class::*)(Parameters...)> {
  using Result = R;
  using Taken = std::tuple<Parameters...>;
};
template <class R, class Class, class... Parameters>
struct Accessor<R (Class::*)(Parameters...) const> : Accessor<R (Class::*)(Parameters...)> {};
template <class R, class Class, class... Parameters>
struct Accessor<R (*)(Class&, Parameters...)> : Accessor<R (Class::*)(Parameters...)> {};

template <class T, class Get, class Set>
void CopyThroughAccessors(const Field& field, Object& from, Object& to) {
  CallTarget<T>(field.set.Target<Set>(), &to, CallTarget<T>(field.get.Target<Get>(), &from));
}

template <class T, class Content, class Pointer>
Field::Copier StraightCopyOfField(Pointer) {
  if constexpr (ObjectType<T> && !std::is_const_v<Content> && IsPlain<Content>()) {
    return &FieldInvoker<T, Pointer, Content>::CopyStraight;
  } else {
    return nullptr;
  }
}

/// For a property whose getter gives exactly what its setter takes.
template <class T, class Get, class Set>
Field::Copier StraightCopyOfProperty(Get, Set) {
  using Given = std::remove_cvref_t<typename Accessor<Get>::Result>;
  using Taken = typename Accessor<Set>::Taken;
  if constexpr (ObjectType<T> && std::tuple_size_v<Taken> == 1 && IsPlain<Given>()) {
    if constexpr (std::same_as<Given, std::remove_cvref_t<std::tuple_element_t<0, Taken>>>) {
      return &CopyThroughAccessors<T, Get, Set>;
    }
  }
  return nullptr;
}

/// A Method in the making. Unlike a Method it costs no code to construct or destroy.
struct Binding {
  Method::Invoker invoke = nullptr;
  const Signature* signature = nullptr;
  decltype(Method::target) target{};
  bool isStatic = false;
  bool isVariadic = false;
  Method::NumberCaller callOnNumbers = nullptr;
};

template <class T, class Pointer>
Binding Bind(Method::Invoker invoke, const Signature& signature, Pointer pointer) {
  Binding binding{invoke, &signature, {}, std::is_void_v<T>};
  const auto bytes = std::as_bytes(std::span<const Pointer, 1>(&pointer, 1));
  static_assert(decltype(bytes)::extent <= sizeof binding.target);
  std::memcpy(binding.target.data(), bytes.data(), bytes.size());
  return binding;
}

template <class T, class R, class... Parameters, class Pointer>
Binding BindFunction(Pointer pointer) {
  using Invoker = FunctionInvoker<T, Pointer, R, std::index_sequence_for<Parameters...>, Parameters...>;
  if constexpr ((kIsRest<Parameters> || ...)) {
    static_assert(sizeof...(Parameters) == 1, "a span of values must be the only parameter");
    Binding binding = Bind<T>(&Invoker::Invoke, kSignature<R>, pointer);
    binding.isVariadic = true;
    return binding;
  } else {
    Binding binding = Bind<T>(&Invoker::Invoke, kSignature<R, Parameters...>, pointer);
    if constexpr (kCallableOnNumbers<T, R, Parameters...>) binding.callOnNumbers = &Invoker::CallOnNumbers;
    return binding;
  }
}

template <class T, class R, class Class, class... Parameters>
Binding BindMethod(R (Class::*method)(Parameters...)) {
  return BindFunction<T, R, Parameters...>(method);
}

template <class T, class R, class Class, class... Parameters>
Binding BindMethod(R (Class::*method)(Parameters...) const) {
  return BindFunction<T, R, Parameters...>(method);
}

template <class T, class R, class Class, class... Parameters>
Binding BindMethod(R (*function)(Class&, Parameters...)) {
  return BindFunction<T, R, Parameters...>(function);
}

template <class R, class... Parameters>
Binding BindStatic(R (*function)(Parameters...)) {
  return BindFunction<void, R, Parameters...>(function);
}

template <class T, class Content, class Pointer>
std::pair<Binding, Binding> BindField(Pointer pointer) {
  using Invoker = FieldInvoker<T, Pointer, Content>;
  Binding get = Bind<T>(&Invoker::Get, kSignature<Content>, pointer);
  Binding set;
  if constexpr (kCallableOnNumbers<T, Content>) get.callOnNumbers = &Invoker::GetNumber;
  if constexpr (!std::is_const_v<Content>) {
    set = Bind<T>(&Invoker::Set, kSignature<void, Content>, pointer);
    if constexpr (kCallableOnNumbers<T, void, Content>) set.callOnNumbers = &Invoker::SetNumber;
  }
  return {get, set};
}

/// A lambda without captures becomes a plain pointer, so that all those of one signature share an invoker.
template <class F>
auto AsPointer(F function) {
  if constexpr (std::is_class_v<F>) {
    return +function;
  } else {
    return function;
  }
}

}  // namespace parlour::detail
