#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/meta/value.h"

namespace parlour {

// Who reaches a member; combined with "|".
/// Scripts.
inline constexpr unsigned kScript = 1;
/// A field that is loaded from templates and carried over to copies.
inline constexpr unsigned kSaved = 2;
/// With kScript: scripts cannot write the field.
inline constexpr unsigned kReadOnly = 4;
/// With kSaved: a template may give this field's value alone in place of the whole record.
inline constexpr unsigned kShorthand = 8;
/// A method that only events wired in a template can call. They can call the scripts' methods too.
inline constexpr unsigned kWiredOnly = 0;

/// Gives a call its arguments, one for each parameter and of that parameter's type. The common kinds can be taken
/// without making a Value: a script's stack serves them in place, and anything else through At.
class Arguments {
 public:
  /// Coerced to the parameter's type, and kept until the call returns; Convert::Unbox may empty it.
  virtual Value& At(size_t parameter) = 0;
  /// What a variadic method was given, as it came.
  virtual std::span<Value> All() = 0;

  // These take the argument from At.
  virtual double Number(size_t parameter);
  /// The bits of an unsigned one beyond the signed range.
  virtual int64_t Integer(size_t parameter);
  virtual bool Flag(size_t parameter);
  virtual std::string_view Text(size_t parameter);
  /// A live object, or null.
  virtual Object* ObjectAt(size_t parameter);

 protected:
  ~Arguments() = default;
};

/// Values already coerced, one for each parameter.
class CoercedArguments final : public Arguments {
 public:
  explicit CoercedArguments(std::span<Value> values) : _values(values) {}
  Value& At(size_t parameter) override { return _values[parameter]; }
  std::span<Value> All() override { return _values; }

 private:
  std::span<Value> _values;
};

/// Takes the results of a call, in order. The common kinds may come without a Value.
class ResultSink {
 public:
  virtual void Add(Value&& result) = 0;
  virtual void AddNumber(double number) { Add(Value(number)); }
  virtual void AddInteger(int64_t number) { Add(Value(number)); }
  virtual void AddFlag(bool flag) { Add(Value(flag)); }

 protected:
  ~ResultSink() = default;
};

/// One overload of a method or a constructor, or one accessor of a field.
struct Method {
  /// `self` is an Object* or points at a compound.
  using Invoker = void (*)(const Method& method, void* self, Arguments& arguments, ResultSink& results);
  /// Calls with one double for each parameter and gives the result, or 0 when there is none. `self` is an Object*.
  using NumberCaller = double (*)(const Method& method, void* self, const double* numbers);
  /// The most parameters that a NumberCaller takes.
  static constexpr size_t kMostNumbers = 4;

  Invoker invoke = nullptr;
  Signature signature;
  /// The pointer to the function or field that `invoke` goes through.
  std::array<std::byte, 16> target{};
  bool isStatic = false;
  /// Takes any arguments, as they come.
  bool isVariadic = false;
  unsigned access = kScript;
  /// For a member of an object class, or a class-wide one, whose parameters are all floating-point numbers and whose
  /// result is one or nothing: the same call without Values or virtual calls. Null for any other.
  NumberCaller callOnNumbers = nullptr;
  /// For the last parameters.
  std::vector<Value> defaults;
  /// The parameters' names, parted by commas, each callback's own after it in brackets: "code, done(ok, text)". Empty
  /// when they were not given.
  std::string_view parameterNames;

  template <class Pointer>
  Pointer Target() const {
    Pointer pointer;
    const std::span bytes = std::as_writable_bytes(std::span(&pointer, 1));
    std::memcpy(bytes.data(), target.data(), bytes.size());
    return pointer;
  }

  /// The default of a parameter, or null.
  const Value* DefaultOf(size_t parameter) const;
  /// The sum of the arguments' fits, or kNoFit.
  int FitOf(std::span<const Value> arguments) const;
  /// Coerces the arguments, fills in the defaults, calls, and returns the first result.
  Value Call(void* self, std::span<const Value> arguments) const;
};

struct MethodGroup {
  std::string_view name;
  std::vector<Method> overloads;
};

struct Field {
  using Copier = void (*)(const Field& field, Object& from, Object& to);

  std::string_view name;
  unsigned access = 0;
  Method get;
  /// Without an invoker for a field that can only be read.
  Method set;
  /// Takes the value from one object of the class to another without a Value, where it refers to nothing that a copy
  /// re-points and the getter gives what the setter takes; null otherwise.
  Copier copyStraight = nullptr;
  /// The names of the parameters of the callback that the field holds, alone or in a list or map, as a Method's
  /// parameterNames; empty when they were not given.
  std::string_view callbackNames;
  /// The full name of the class that the field's objects always are, where its type is a base of that class which
  /// the describing floor cannot name; empty otherwise. Only readers of the reference need it.
  std::string_view heldClass;

  const ValueType& Type() const { return *get.signature.results[0]; }
  bool IsScriptWritable() const { return set.invoke && (access & (kScript | kReadOnly)) == kScript; }
  Value Get(Object* self) const { return get.Call(self, {}); }
  void Set(Object* self, const Value& value) const { set.Call(self, {&value, 1}); }
};

/// A member of an enumeration.
struct Constant {
  std::string_view name;
  int64_t value;
};

struct CompoundPart {
  std::string_view name;
  /// The value of a part that may be left out.
  std::optional<float> fallback;
};

/// Get and Set are indexing with [].
enum class Operator { Get, Set, Length, Call, Add, Subtract, Multiply, Divide, Negate, Equal };
inline constexpr size_t kOperatorCount = 10;

/// What one class declares itself, without its bases.
struct Members {
  std::vector<Field> fields;
  std::vector<MethodGroup> methods;
  MethodGroup constructors;
  std::array<MethodGroup, kOperatorCount> operators;
  std::vector<Constant> constants;
  std::vector<CompoundPart> parts;
  /// The saved fields of its bases and then its own, each class's in the order described.
  std::vector<const Field*> saved;
  /// Makes a blank instance for a template or a copy; null when the class has no constructor without arguments.
  Ref<Object> (*create)() = nullptr;
};

/// A described class, compound or enumeration. There is one for each, a constant reached by TypeOf<T>(); its members
/// are listed when they are first asked for.
class TypeInfo {
 public:
  using Lister = const Members& (*)();
  constexpr TypeInfo(std::string_view name, const TypeInfo* base, Lister members)
      : _name(name), _base(base), _members(members) {}
  TypeInfo(const TypeInfo&) = delete;

  /// With its namespace, as "Engine.UI.Image".
  std::string_view Name() const { return _name; }
  std::string_view ShortName() const { return _name.substr(_name.rfind('.') + 1); }
  /// Empty for a name without a dot.
  std::string_view Namespace() const;

  const TypeInfo* Base() const { return _base; }
  bool IsA(const TypeInfo& other) const {
    const TypeInfo* type = this;
    while (type && type != &other) type = type->_base;
    return type;
  }

  const Members& Own() const { return _members(); }
  std::span<const CompoundPart> Parts() const { return Own().parts; }

  // These search the bases too. A name declared in a class hides the same name in its bases.
  const Field* FindField(std::string_view name) const;
  const MethodGroup* FindMethod(std::string_view name) const;
  const MethodGroup* FindOperator(Operator which) const;
  const int64_t* FindConstant(std::string_view name) const;
  /// The bases' first, each class's in the order described.
  const std::vector<const Field*>& SavedFields() const { return Own().saved; }

  /// A blank instance. Throws when the class cannot make one.
  Ref<Object> Create() const;

 private:
  std::string_view _name;
  const TypeInfo* _base;
  Lister _members;
};

/// Tells the name, base and description of T. Classes say these themselves through PARLOUR_CLASS.
template <class T>
struct Description {
  using Base = typename T::Base;
  static constexpr const char* kName = T::kTypeName;
  static void Describe(TypeBuilder<T, Base>& type) {
    static_assert(std::same_as<typename T::Self, T>, "the class lacks PARLOUR_CLASS");
    T::Describe(type);
  }
};

template <class T>
const Members& ListMembers();

template <class T>
constexpr const TypeInfo* BaseInfoOf();

template <class T>
inline constexpr TypeInfo kTypeInfo{Description<T>::kName, BaseInfoOf<T>(), &ListMembers<T>};

template <class T>
constexpr const TypeInfo* BaseInfoOf() {
  using Base = typename Description<T>::Base;
  if constexpr (std::is_void_v<Base>) {
    return nullptr;
  } else {
    return &kTypeInfo<Base>;
  }
}

template <class T>
constexpr const TypeInfo& TypeOf() {
  return kTypeInfo<T>;
}

/// A class that has a description of its own, rather than an interface or a subclass without one.
template <class T>
concept Described = std::same_as<typename T::Self, T>;

/// The object as a T, or null when it is something else or missing. T may be an interface.
template <class T>
T* Cast(Object* object) {
  if constexpr (Described<T>) {
    return object && object->Type().IsA(TypeOf<T>()) ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
const T* Cast(const Object* object) {
  return Cast<T>(const_cast<Object*>(object));
}

template <class T, class U>
T* Cast(const Ref<U>& object) {
  return Cast<T>(static_cast<Object*>(object.Get()));
}

}  // namespace parlour

/// Opens a class that has only class-wide members. Its Describe takes a TypeBuilder<Class>.
#define PARLOUR_STATIC_CLASS(Class, FullName)        \
 public:                                             \
  using Self = Class;                                \
  using Base = void;                                 \
  static constexpr const char* kTypeName = FullName; \
  static void Describe(::parlour::TypeBuilder<Class>& type)

/// Opens a class derived from Object, and leaves the access public. `BaseClass` is its nearest described base.
#define PARLOUR_CLASS(Class, BaseClass, FullName)                                         \
 public:                                                                                  \
  using Self = Class;                                                                     \
  using Base = BaseClass;                                                                 \
  static constexpr const char* kTypeName = FullName;                                      \
  const ::parlour::TypeInfo& Type() const override { return ::parlour::TypeOf<Class>(); } \
  static void Describe([[maybe_unused]] ::parlour::TypeBuilder<Class, BaseClass>& type)

/// Declares the description of a type that cannot hold one, in the namespace parlour.
#define PARLOUR_DESCRIPTION(T, FullName)           \
  template <>                                      \
  struct Description<T> {                          \
    using Base = void;                             \
    static constexpr const char* kName = FullName; \
    static void Describe(TypeBuilder<T>& type);    \
  }

/// Describes an enumeration, in the namespace parlour, after the class that holds it:
///   PARLOUR_ENUM(Image::Kind, "Engine.UI.Image.Kind", {"Simple", Simple}, {"Sliced", Sliced});
/// Scripts may pass any integer of its underlying type, named or not.
#define PARLOUR_ENUM(E, FullName, ...)             \
  template <>                                      \
  struct Description<E> {                          \
    using Base = void;                             \
    static constexpr const char* kName = FullName; \
    static void Describe(TypeBuilder<E>& type) {   \
      using enum E;                                \
      type.Constants<E>({__VA_ARGS__});            \
    }                                              \
  }
