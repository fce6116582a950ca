#pragma once

#include "platform/meta/type_info.h"

struct lua_State;

namespace parlour {

class LuaBridge;

/// One member of a class as a Lua function: picks the overload, reads the arguments, calls, and pushes the results.
class LuaCallSite {
 public:
  LuaCallSite(LuaBridge& bridge, const TypeInfo& type, std::string_view name, std::span<const Method> overloads);

  using Function = int (*)(lua_State* lua);
  /// The function that stands for the call site in Lua, with the call site as its first upvalue.
  Function Entry() const { return _onNumbers.call ? &CallOnNumbers : &Dispatch; }

 private:
  static int Dispatch(lua_State* lua);
  /// For a member with one form that has a NumberCaller: calls it where the stack holds just the numbers that it
  /// takes, and leaves any other call to Dispatch.
  static int CallOnNumbers(lua_State* lua);
  static const LuaCallSite& At(lua_State* lua);

  int Call(lua_State* lua) const;
  /// Pushes the error of the call, for lua_error.
  void PushFailure(lua_State* lua, const std::exception& error) const;
  const Method& Choose(lua_State* lua, int count) const;
  /// The live object of the class that the call is on, or null.
  Object* FindSelf(lua_State* lua) const;
  Object* ReadSelf(lua_State* lua) const;
  [[noreturn]] void RefuseSelf(lua_State* lua) const;

  LuaBridge& _bridge;
  const TypeInfo& _type;
  std::string_view _name;
  std::span<const Method> _overloads;
  bool _ofCompound;
  /// For a member with one form that has a NumberCaller; its call is null otherwise.
  struct {
    Method::NumberCaller call = nullptr;
    /// Where the numbers start on the stack, and how many there are.
    int first = 0;
    int count = 0;
    bool givesResult = false;
  } _onNumbers;
};

}  // namespace parlour
