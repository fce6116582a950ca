#pragma once

#include "platform/meta/type_info.h"

struct lua_State;

namespace parlour {

class LuaBridge;

/// One member of a class as a Lua function: picks the overload, reads the arguments, calls, and pushes the results.
class LuaCallSite {
 public:
  LuaCallSite(LuaBridge& bridge, const TypeInfo& type, std::string_view name, std::span<const Method> overloads)
      : _bridge(bridge), _type(type), _name(name), _overloads(overloads), _ofCompound(!type.Parts().empty()) {}

  /// Its first upvalue points at the call site.
  static int Dispatch(lua_State* lua);

 private:
  int Call(lua_State* lua) const;
  const Method& Choose(lua_State* lua, int count) const;
  Object* ReadSelf(lua_State* lua) const;
  [[noreturn]] void RefuseSelf(lua_State* lua) const;

  LuaBridge& _bridge;
  const TypeInfo& _type;
  std::string_view _name;
  std::span<const Method> _overloads;
  bool _ofCompound;
};

}  // namespace parlour
