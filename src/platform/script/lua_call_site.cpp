#include "platform/script/lua_call_site.h"

#include "platform/script/lua_bridge.h"

namespace parlour {
namespace {

/// Room for a call's arguments on the stack; only the places that are used are constructed.
class Arguments {
 public:
  static constexpr size_t kCapacity = 16;

  Arguments() {}
  ~Arguments() { std::destroy_n(_values, _count); }

  template <class Make>
  void Add(Make make) {
    if (_count == kCapacity) throw Error("too many parameters");
    new (&_values[_count]) Value(make());
    ++_count;
  }
  std::span<Value> All() { return {_values, _count}; }

 private:
  union {
    Value _values[kCapacity];
  };
  size_t _count = 0;
};

struct ResultPusher final : ResultSink {
  ResultPusher(LuaBridge& bridge, lua_State* lua) : bridge(bridge), lua(lua) {}

  void Add(Value&& result) override {
    // Lua guarantees room for the first few.
    const auto* number = count++ == 0 ? result.If<double>() : nullptr;
    number ? lua_pushnumber(lua, *number) : bridge.Push(lua, result);
  }

  LuaBridge& bridge;
  lua_State* lua;
  int count = 0;
};

void RefuseSurplus(lua_State* lua, int first, int wanted, int count) {
  while (count >= first + wanted && lua_isnil(lua, count)) --count;
  if (count >= first + wanted) throw Error("takes {} arguments, got {}", wanted, count - first + 1);
}

}  // namespace

int LuaCallSite::Dispatch(lua_State* lua) {
  const auto& site = *static_cast<const LuaCallSite*>(lua_touserdata(lua, lua_upvalueindex(1)));
  return RaisingInLua(lua, [&] {
    try {
      return site.Call(lua);
    } catch (const std::exception& error) {
      throw Error("{}.{}: {}", site._type.Name(), site._name, error.what());
    }
  });
}

inline int LuaCallSite::Call(lua_State* lua) const {
  const int count = lua_gettop(lua);
  const Method& method = _overloads.size() == 1 ? _overloads[0] : Choose(lua, count);
  const int first = method.isStatic ? 1 : 2;

  Compound compound;
  void* self = nullptr;
  if (!method.isStatic && _ofCompound) {
    compound = _bridge.Read(lua, 1, {ValueKind::Compound, Presence::Required, &_type}).As<Compound>();
    self = &compound;
  } else if (!method.isStatic) {
    self = ReadSelf(lua);
  }

  if (method.isVariadic) {
    std::vector<Value> arguments;
    for (int index = first; index <= count; ++index) arguments.push_back(_bridge.Read(lua, index));
    return Invoke(lua, method, self, arguments);
  }
  const int wanted = static_cast<int>(method.signature.parameters.size());
  if (count >= first + wanted) RefuseSurplus(lua, first, wanted, count);
  Arguments arguments;
  for (int i = 0; i < wanted; ++i) arguments.Add([&] { return ReadArgument(lua, method, first, i); });
  return Invoke(lua, method, self, arguments.All());
}

const Method& LuaCallSite::Choose(lua_State* lua, int count) const {
  std::vector<Value> given;
  given.reserve(count);
  for (int index = 1; index <= count; ++index) given.push_back(_bridge.Inspect(lua, index));
  const bool hasSelf = count > 0 && (_ofCompound || LuaBridge::AnchorAt(lua, 1));

  const Method* best = nullptr;
  int bestFit = 0;
  for (const Method& method : _overloads) {
    if (!(method.access & kScript) || (!method.isStatic && !hasSelf)) continue;
    const int fit = method.FitOf(std::span(given).subspan(method.isStatic ? 0 : 1));
    if (fit == kNoFit || (best && fit >= bestFit)) continue;
    best = &method;
    bestFit = fit;
  }
  if (best) return *best;

  std::string kinds;
  for (const Value& value : given) kinds += (kinds.empty() ? "" : ", ") + value.KindName();
  throw Error("no form takes ({})", kinds);
}

inline Object* LuaCallSite::ReadSelf(lua_State* lua) const {
  const Anchor* anchor = LuaBridge::AnchorAt(lua, 1);
  Object* self = anchor ? anchor->Get() : nullptr;
  if (self && self->Type().IsA(_type)) return self;
  if (anchor && !self) throw Error("the object has been destroyed");
  throw Error("called on {} (\".\" in place of \":\"?)", _bridge.Read(lua, 1).KindName());
}

inline Value LuaCallSite::ReadArgument(lua_State* lua, const Method& method, int first, int parameter) const {
  const int index = first + parameter;
  if (!method.defaults.empty() && lua_isnoneornil(lua, index)) {
    if (const Value* fallback = method.DefaultOf(parameter)) return *fallback;
  }
  try {
    return _bridge.Read(lua, index, *method.signature.parameters[parameter]);
  } catch (const Error& error) {
    throw Error("argument {}: {}", parameter + 1, error.what());
  }
}

inline int LuaCallSite::Invoke(lua_State* lua, const Method& method, void* self, std::span<Value> arguments) const {
  ResultPusher results(_bridge, lua);
  method.invoke(method, self, arguments, results);
  return results.count;
}

}  // namespace parlour
