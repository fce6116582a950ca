/*
 * Carries a call from Lua to a described host method and its results back. Each closure holds one
 * LuaCallSite as its upvalue. Calls that take only numbers can go through CallOnNumbers, which
 * hands over to Dispatch, with the stack untouched, when the arguments do not fit. Dispatch picks
 * the overload, finds self, and invokes the method with StackArguments and ResultPusher, which
 * work on the Lua stack directly. Exceptions become Lua errors that start with the type and method
 * name.
 */
#include "platform/script/lua_call_site.h"

#include <array>
#include <bit>
#include <cmath>
#include <optional>

#include "platform/script/lua_bridge.h"

namespace parlour {
namespace {

/// The arguments of a call from Lua, read off the stack as the invoker takes them. Only those that are not already
/// of their parameter's kind, and those of the other kinds, become Values.
class StackArguments final : public Arguments {
 public:
  // Tied to `_made`, which has one bit for each place; a larger capacity needs a wider mask.
  static constexpr size_t kCapacity = 16;

  StackArguments(LuaBridge& bridge, lua_State* lua, const Method& method, int first)
      : _bridge(bridge), _lua(lua), _method(method), _first(first) {}
  StackArguments(const StackArguments&) = delete;
  ~StackArguments() {
    // Visits only the set bits, lowest first. With `_made` at 0b1010 it destroys the values 1 and
    // 3, as each step clears the lowest bit.
    for (; _made != 0; _made &= _made - 1) std::destroy_at(&_values[std::countr_zero(_made)]);
  }

  double Number(size_t parameter) override {
    const int index = IndexOf(parameter);
    if (lua_type(_lua, index) == LUA_TNUMBER) return lua_tonumber(_lua, index);
    return Arguments::Number(parameter);
  }

  int64_t Integer(size_t parameter) override {
    const int index = IndexOf(parameter);
    if (lua_type(_lua, index) == LUA_TNUMBER) {
      const ValueType& type = TypeOf(parameter);
      const double number = lua_tonumber(_lua, index);
      // NaN fails the comparisons and goes to the base class like any other misfit. The limit of
      // 2^53 also covers types whose `max` is rounded when it becomes a double. For a range of 0
      // to 255, 254.9 gives 254, while 255.5 does not fit.
      const bool fits = std::abs(number) < 0x1p53 && number >= static_cast<double>(type.min) &&
                        number <= static_cast<double>(type.max);
      if (fits) return static_cast<int64_t>(number);
    }
    return Arguments::Integer(parameter);
  }

  bool Flag(size_t parameter) override {
    const int index = IndexOf(parameter);
    if (lua_type(_lua, index) == LUA_TBOOLEAN) return lua_toboolean(_lua, index) != 0;
    return Arguments::Flag(parameter);
  }

  std::string_view Text(size_t parameter) override {
    const int index = IndexOf(parameter);
    // The type is tested first because lua_tolstring would turn a number on the stack into a
    // string in place. The view points into Lua's string, which stays alive while the argument is
    // on the stack.
    if (lua_type(_lua, index) == LUA_TSTRING) {
      size_t size = 0;
      const char* text = lua_tolstring(_lua, index, &size);
      return {text, size};
    }
    return Arguments::Text(parameter);
  }

  Object* ObjectAt(size_t parameter) override {
    const Anchor* anchor = LuaBridge::AnchorAt(_lua, IndexOf(parameter));
    Object* object = anchor ? anchor->Get() : nullptr;
    // A destroyed object, or one of another class, is left to the base class, as is a value that
    // is no object.
    if (object && object->Type().IsA(*TypeOf(parameter).type)) return object;
    return Arguments::ObjectAt(parameter);
  }

  // Makes the Value at the first request and returns the same one afterwards. The bound has to be
  // checked before the shift and before the array is touched.
  Value& At(size_t parameter) override {
    if (parameter >= kCapacity) throw Error("too many parameters");
    const unsigned bit = 1u << parameter;
    if (!(_made & bit)) {
      new (&_values[parameter]) Value(Read(parameter));
      // Set only after the constructor is done. If Read throws, the destructor does not touch a
      // Value that was never made.
      _made |= bit;
    }
    return _values[parameter];
  }

  std::span<Value> All() override {
    std::vector<Value>& rest = _rest.emplace();
    // Takes everything from the first argument to the top of the stack, without coercion, as these
    // have no parameter type of their own.
    for (int index = _first; index <= lua_gettop(_lua); ++index) rest.push_back(_bridge.Read(_lua, index));
    return rest;
  }

 private:
  int IndexOf(size_t parameter) const { return _first + static_cast<int>(parameter); }
  const ValueType& TypeOf(size_t parameter) const { return *_method.signature.parameters[parameter]; }

  Value Read(size_t parameter) {
    const int index = IndexOf(parameter);
    // Nil counts as left out, so f(nil, 2) uses the default of the first parameter. Without a
    // default the bridge reads the nil and coerces it.
    if (!_method.defaults.empty() && lua_isnoneornil(_lua, index)) {
      if (const Value* fallback = _method.DefaultOf(parameter)) return *fallback;
    }
    try {
      return _bridge.Read(_lua, index, TypeOf(parameter));
    } catch (const Error& error) {
      // Parameters count from 0 but messages from 1, and self is not counted.
      throw Error("argument {}: {}", parameter + 1, error.what());
    }
  }

  LuaBridge& _bridge;
  lua_State* _lua;
  const Method& _method;
  int _first;
  /// Which of _values have been made.
  uint16_t _made = 0;
  // In a union the sixteen Values are not constructed with the object, so a call pays only for
  // those that At makes.
  union {
    Value _values[kCapacity];
  };
  /// Made only for a variadic method.
  std::optional<std::vector<Value>> _rest;
};

/// Lua leaves room for the first result; Push makes room for the others.
class ResultPusher final : public ResultSink {
 public:
  ResultPusher(LuaBridge& bridge, lua_State* lua) : _bridge(bridge), _lua(lua) {}

  void Add(Value&& result) override {
    ++_count;
    _bridge.Push(_lua, result);
  }
  // IsFirst has counted the number when it returns true, while Add counts for itself. Two numbers
  // thus take the count from 0 to 1 here and from 1 to 2 in Add.
  void AddNumber(double number) override { IsFirst() ? lua_pushnumber(_lua, number) : Add(Value(number)); }
  void AddInteger(int64_t number) override { IsFirst() ? _bridge.PushInteger(_lua, number) : Add(Value(number)); }
  void AddFlag(bool flag) override { IsFirst() ? lua_pushboolean(_lua, flag) : Add(Value(flag)); }

  int Count() const { return _count; }

 private:
  /// Counts the result when it is the first.
  bool IsFirst() { return _count == 0 && ++_count; }

  LuaBridge& _bridge;
  lua_State* _lua;
  int _count = 0;
};

/// False when one of the `count` values from `first` on is not a number.
bool ReadNumbers(lua_State* lua, int first, int count, double* numbers) {
  // Strict about the type: a string such as "5" is refused here and left to the slower path, which
  // can coerce it.
  for (int i = 0; i < count; ++i) {
    if (lua_type(lua, first + i) != LUA_TNUMBER) return false;
    numbers[i] = lua_tonumber(lua, first + i);
  }
  return true;
}

void RefuseSurplus(lua_State* lua, int first, int wanted, int count) {
  while (count >= first + wanted && lua_isnil(lua, count)) --count;
  // Trailing nils have been dropped by now. With self, one parameter and the stack (self, 1, 2,
  // nil), `count` falls from 4 to 3 and the message says 2 arguments; with (self, 1, nil) nothing
  // is thrown.
  if (count >= first + wanted) throw Error("takes {} arguments, got {}", wanted, count - first + 1);
}

}  // namespace

LuaCallSite::LuaCallSite(LuaBridge& bridge, const TypeInfo& type, std::string_view name,
                         std::span<const Method> overloads)
    : _bridge(bridge), _type(type), _name(name), _overloads(overloads), _ofCompound(!type.Parts().empty()) {
  // Only a method without rival overloads can take the short path, since there is nothing to
  // choose by the arguments' kinds.
  if (overloads.size() != 1 || !overloads[0].callOnNumbers) return;
  const Method& method = overloads[0];
  _onNumbers = {method.callOnNumbers, method.isStatic ? 1 : 2, static_cast<int>(method.signature.parameters.size()),
                !method.signature.results.empty()};
}

inline const LuaCallSite& LuaCallSite::At(lua_State* lua) {
  // Upvalue 1 is the userdata that LuaBridge::PushCallSite made, so the site lives as long as the
  // function that is running.
  return *static_cast<const LuaCallSite*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

// Nearly every call from Lua passes here or through CallOnNumbers. Where their code happened to fall within a cache
// line moved the time of a call by a sixth, so each starts on one.
[[gnu::aligned(64)]] int LuaCallSite::Dispatch(lua_State* lua) {
  const LuaCallSite& site = At(lua);
  try {
    return site.Call(lua);
  } catch (const std::exception& error) {
    site.PushFailure(lua, error);
  }
  return lua_error(lua);
}

[[gnu::aligned(64)]] int LuaCallSite::CallOnNumbers(lua_State* lua) {
  const LuaCallSite& site = At(lua);
  const auto& [call, first, count, givesResult] = site._onNumbers;
  std::array<double, Method::kMostNumbers> numbers;
  // The number of values must match exactly: with self and two parameters the top must be 4. Calls
  // that leave out an argument, or pass an extra nil, go to Dispatch, which knows defaults and
  // surplus.
  if (lua_gettop(lua) != first + count - 1 || !ReadNumbers(lua, first, count, numbers.data())) return Dispatch(lua);
  Object* self = nullptr;
  // Dispatch looks for self again and words the error, so this path needs no message of its own.
  if (first == 2 && !(self = site.FindSelf(lua))) return Dispatch(lua);

  try {
    const double result = call(site._overloads[0], self, numbers.data());
    if (!givesResult) return 0;
    lua_pushnumber(lua, result);
    return 1;
  } catch (const std::exception& error) {
    site.PushFailure(lua, error);
  }
  return lua_error(lua);
}

void LuaCallSite::PushFailure(lua_State* lua, const std::exception& error) const {
  PushErrorAtCaller(lua, fmt::format("{}.{}: {}", _type.Name(), _name, error.what()).c_str());
}

// Inlined into Dispatch.
[[gnu::always_inline]] inline int LuaCallSite::Call(lua_State* lua) const {
  const int count = lua_gettop(lua);
  const Method& method = _overloads.size() == 1 ? _overloads[0] : Choose(lua, count);
  const int first = method.isStatic ? 1 : 2;

  Compound compound;
  void* self = nullptr;
  if (!method.isStatic && _ofCompound) {
    // The method works on a local copy of the parts. What it changes there is not written back to
    // the script's table.
    compound = _bridge.Read(lua, 1, {ValueKind::Compound, Presence::Required, &_type}).As<Compound>();
    self = &compound;
  } else if (!method.isStatic) {
    self = ReadSelf(lua);
  }

  const int wanted = static_cast<int>(method.signature.parameters.size());
  // Only a surplus is refused here. A missing argument is dealt with when the method asks for it,
  // as it may have a default.
  if (!method.isVariadic && count >= first + wanted) RefuseSurplus(lua, first, wanted, count);
  StackArguments arguments(_bridge, lua, method, first);
  ResultPusher results(_bridge, lua);
  method.invoke(method, self, arguments, results);
  return results.Count();
}

const Method& LuaCallSite::Choose(lua_State* lua, int count) const {
  std::vector<Value> given;
  given.reserve(count);
  // Inspect keeps a host-made vector a Compound, so it can be matched against overloads that take
  // one.
  for (int index = 1; index <= count; ++index) given.push_back(_bridge.Inspect(lua, index));
  const bool hasSelf = count > 0 && (_ofCompound || LuaBridge::AnchorAt(lua, 1));

  const Method* best = nullptr;
  int bestFit = 0;
  for (const Method& method : _overloads) {
    // Without a self the instance methods are out. This also means that subspan(1) below has at
    // least one value to skip.
    if (!(method.access & kScript) || (!method.isStatic && !hasSelf)) continue;
    const int fit = method.FitOf(std::span(given).subspan(method.isStatic ? 0 : 1));
    // A lower fit is better, and on a tie the earlier overload stays: of the fits 2, 1 and 1, the
    // second wins.
    if (fit == kNoFit || (best && fit >= bestFit)) continue;
    best = &method;
    bestFit = fit;
  }
  if (best) return *best;

  std::string kinds;
  for (const Value& value : given) kinds += (kinds.empty() ? "" : ", ") + value.KindName();
  throw Error("no form takes ({})", kinds);
}

inline Object* LuaCallSite::FindSelf(lua_State* lua) const {
  const Anchor* anchor = LuaBridge::AnchorAt(lua, 1);
  Object* self = anchor ? anchor->Get() : nullptr;
  // Null for no object, a destroyed one and one of another class alike; RefuseSelf tells them
  // apart when an error is needed.
  return self && self->Type().IsA(_type) ? self : nullptr;
}

inline Object* LuaCallSite::ReadSelf(lua_State* lua) const {
  Object* self = FindSelf(lua);
  // RefuseSelf throws on every path, so what is returned is never null.
  if (!self) RefuseSelf(lua);
  return self;
}

void LuaCallSite::RefuseSelf(lua_State* lua) const {
  const Anchor* anchor = LuaBridge::AnchorAt(lua, 1);
  if (anchor && !anchor->Get()) throw Error("the object has been destroyed");
  // Calling object.Move(5) passes 5 as the first value, so the message names the kind of 5 and
  // hints at the colon.
  throw Error("called on {} (\".\" in place of \":\"?)", _bridge.Read(lua, 1).KindName());
}

}  // namespace parlour
