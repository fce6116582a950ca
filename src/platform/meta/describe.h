#pragma once

#include "base/error.h"
#include "platform/meta/byte_array.h"
#include "platform/meta/invokers.h"

// The header that a described class includes. See "Adding a class" in docs/architecture.md.

namespace parlour {

/// The values of a method's last parameters when a caller leaves them out or passes nil.
struct Defaults {
  template <class... Ts>
  explicit Defaults(const Ts&... each) : values{Box(each)...} {}
  std::vector<Value> values;
};

/// One name of a Method's parameterNames, with the names of its callback's parameters when it has them.
struct ParameterName {
  std::string_view name;
  std::string_view inner;
};

/// Throws for brackets that do not match or a name that is empty.
std::vector<ParameterName> SplitParameterNames(std::string_view names);

/// The untyped half of TypeBuilder.
class MemberCollector {
 public:
  const Members& Result() const { return _members; }
  /// Once the class is described.
  void ListSaved(const TypeInfo* base);

 protected:
  using Binding = detail::Binding;

  void AddField(std::string_view name, const Binding& get, const Binding& set, unsigned access,
                Field::Copier copyStraight = nullptr);
  void AddMethod(std::string_view name, const Binding& binding, unsigned access, const Defaults* defaults);
  void AddConstructor(const Binding& binding, const Defaults* defaults);
  void AddOperator(Operator which, const Binding& binding);
  /// Of the method or constructor described last, or of the callback that the field described last holds. Throws when
  /// they are not one for each parameter.
  void NameParameters(std::string_view names);
  /// Of the field described last. Throws when there is none, or it holds no object.
  void NameHeldClass(std::string_view className);

  Members _members;
  Method* _last = nullptr;
  Field* _lastField = nullptr;
  std::string_view _lastName;
};

/// Lists what a class has. Wherever a function is asked for, a lambda without captures will do; for a member of an
/// instance, the object is then its first parameter. Describing a name twice gives it overloads. Names must be
/// literals, or otherwise last for ever.
template <class T, class Base>
class TypeBuilder : public MemberCollector {
 public:
  TypeBuilder() {
    if constexpr (ObjectType<T> && std::is_default_constructible_v<T>) {
      _members.create = [] { return Ref<Object>(new T()); };
    }
  }

  template <class Content, class Class>
  TypeBuilder& Field(std::string_view name, Content Class::*field, unsigned access) {
    const auto [get, set] = detail::BindField<T, Content>(field);
    AddField(name, get, set, access, detail::StraightCopyOfField<T, Content>(field));
    return *this;
  }

  template <class Content>
  TypeBuilder& StaticField(std::string_view name, Content* field, unsigned access = kScript) {
    const auto [get, set] = detail::BindField<void, Content>(field);
    AddField(name, get, set, access);
    return *this;
  }

  /// A field that scripts can only read.
  template <class Get>
  TypeBuilder& Property(std::string_view name, Get get) {
    AddField(name, BindMethod(get), {}, kScript);
    return *this;
  }

  /// A saved one is set before its component wakes, when the objects that it refers to may not be filled yet.
  template <class Get, class Set>
  TypeBuilder& Property(std::string_view name, Get get, Set set, unsigned access) {
    AddField(name, BindMethod(get), BindMethod(set), access,
             detail::StraightCopyOfProperty<T>(detail::AsPointer(get), detail::AsPointer(set)));
    return *this;
  }

  template <class Get>
  TypeBuilder& StaticProperty(std::string_view name, Get get) {
    AddField(name, BindStatic(get), {}, kScript);
    return *this;
  }

  template <class Get, class Set>
  TypeBuilder& StaticProperty(std::string_view name, Get get, Set set) {
    AddField(name, BindStatic(get), BindStatic(set), kScript);
    return *this;
  }

  /// A method whose only parameter is a std::span<const Value> takes any arguments.
  template <class F>
  TypeBuilder& Method(std::string_view name, F method, unsigned access = kScript) {
    AddMethod(name, BindMethod(method), access, nullptr);
    return *this;
  }

  template <class F>
  TypeBuilder& Method(std::string_view name, F method, const Defaults& defaults) {
    AddMethod(name, BindMethod(method), kScript, &defaults);
    return *this;
  }

  template <class F>
  TypeBuilder& Static(std::string_view name, F function) {
    AddMethod(name, BindStatic(function), kScript, nullptr);
    return *this;
  }

  template <class F>
  TypeBuilder& Static(std::string_view name, F function, const Defaults& defaults) {
    AddMethod(name, BindStatic(function), kScript, &defaults);
    return *this;
  }

  /// Names the parameters of the method or constructor described just before, for the script reference:
  /// .Static("DoRequest", &DoRequest).Names("method, reqCode, param, data, callback(success, text), waitResponse").
  /// After a field that holds a callback, or a list or map of them, it names the callback's parameters. Names must be
  /// literals.
  TypeBuilder& Names(std::string_view names) {
    NameParameters(names);
    return *this;
  }

  /// The field described last holds only objects of the class of that full name, which derives from the field's type
  /// but stands on a floor above the describing class, where it cannot be named. For the script reference.
  TypeBuilder& Holds(std::string_view className) {
    NameHeldClass(className);
    return *this;
  }

  /// Lets scripts write Class.New(...) and Class(...).
  template <class... Parameters>
  TypeBuilder& Constructor() {
    return Factory([](Parameters... arguments) { return New<T>(std::forward<Parameters>(arguments)...); });
  }

  /// A constructor that is a function.
  template <class F>
  TypeBuilder& Factory(F function, const Defaults& defaults = Defaults()) {
    AddConstructor(BindStatic(function), &defaults);
    return *this;
  }

  /// A function of all the operands, or a method of the first.
  template <class F>
  TypeBuilder& Operator(parlour::Operator which, F function) {
    if constexpr (std::is_member_pointer_v<F>) {
      AddOperator(which, BindMethod(function));
    } else {
      AddOperator(which, BindStatic(function));
    }
    return *this;
  }

  /// The members of an enumeration.
  template <class E>
  TypeBuilder& Constants(std::initializer_list<std::pair<std::string_view, E>> constants) {
    for (const auto& [name, value] : constants) _members.constants.push_back({name, static_cast<int64_t>(value)});
    return *this;
  }

  /// The floats of a compound.
  TypeBuilder& Parts(std::initializer_list<CompoundPart> parts) {
    _members.parts = parts;
    return *this;
  }

 private:
  template <class F>
  static Binding BindMethod(F method) {
    return detail::BindMethod<T>(detail::AsPointer(method));
  }

  template <class F>
  static Binding BindStatic(F function) {
    return detail::BindStatic(detail::AsPointer(function));
  }
};

template <class T>
const Members& ListMembers() {
  // Never destroyed, like everything that a worker thread or the destructor of a static may still ask for.
  static const auto& builder = *[] {
    auto* builder = new TypeBuilder<T, typename Description<T>::Base>;
    Description<T>::Describe(*builder);
    builder->ListSaved(BaseInfoOf<T>());
    return builder;
  }();
  return builder.Result();
}

/// Picks one of several functions of the same name: Overload<Coroutine&>(&ScriptComponent::StartRoutine).
/// When one of them is a template, write a lambda instead.
template <class... Parameters>
struct OverloadPicker {
  template <class R>
  constexpr auto operator()(R (*function)(Parameters...)) const {
    return function;
  }
  template <class R, class Class>
  constexpr auto operator()(R (Class::*method)(Parameters...)) const {
    return method;
  }
  template <class R, class Class>
  constexpr auto operator()(R (Class::*method)(Parameters...) const) const {
    return method;
  }
};

template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload{};

}  // namespace parlour
