#pragma once

#include <lua.hpp>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/meta/describe.h"
#include "platform/script/lua_call_site.h"

namespace parlour {

class LuaReference;

/// What a script holds for an object. The mark tells it from other userdata of the same size; the finaliser clears it.
struct LuaUserdata {
  static constexpr char kMark = 0;
  const char* mark;
  Anchor* anchor;

  /// Null when the value is something else.
  static LuaUserdata* At(lua_State* lua, int index) {
    auto* data = static_cast<LuaUserdata*>(lua_touserdata(lua, index));
    // Most calls are on the object of the call before, whose memory Lua cannot have reused while it is not finalised.
    if (data == lastFound) return data;
    if (!data || lua_objlen(lua, index) != sizeof(LuaUserdata) || data->mark != &kMark) return nullptr;
    return lastFound = data;
  }

  /// What At found last, until its finaliser runs. Main thread only, as the bridge.
  static inline LuaUserdata* lastFound = nullptr;
};

/// Owns a Lua state and moves values in and out of it. Private to this folder; main thread only.
/// The members that take a lua_State may raise Lua errors: they belong inside Protect or a function that Lua called.
class LuaBridge : public std::enable_shared_from_this<LuaBridge> {
 public:
  LuaBridge();
  ~LuaBridge();
  LuaBridge(const LuaBridge&) = delete;
  LuaBridge& operator=(const LuaBridge&) = delete;

  /// Runs `work` on an empty stack frame. A Lua error in it is thrown as a ScriptError.
  template <class Work>
  void Protect(Work work) {
    RunProtected([](void* context, lua_State* lua) { (*static_cast<Work*>(context))(lua); }, &work);
  }

  /// Calls the function on top of the stack, which it pops, and returns the first result.
  Value Call(lua_State* lua, std::span<const Value> arguments);
  /// Calls one of the functions that prelude.lua returns.
  template <class... Args>
  Value CallPrelude(const char* name, Args&&... arguments) {
    Value result;
    Protect([&](lua_State* lua) {
      PushPrelude(lua, name);
      result = Call(lua, std::array<Value, sizeof...(Args)>{Box(std::forward<Args>(arguments))...});
    });
    return result;
  }

  void Push(lua_State* lua, const Value& value);
  /// As a number up to 2^53, and as one of LuaJIT's 64-bit integers beyond.
  void PushInteger(lua_State* lua, int64_t number) const;
  /// A table comes as a Table, even one that is a vector.
  Value Read(lua_State* lua, int index);
  /// Coerced to the type.
  Value Read(lua_State* lua, int index, const ValueType& type);
  /// As Read, but a vector or the like that the host made comes as a Compound.
  Value Inspect(lua_State* lua, int index);
  /// Null when the value is not an object of the host.
  static Anchor* AnchorAt(lua_State* lua, int index) {
    const LuaUserdata* data = LuaUserdata::At(lua, index);
    return data ? data->anchor : nullptr;
  }

  /// Destroys every reference to a script's value. Scripts that are still running can finish.
  void Close();
  /// For LuaReference: its value may now be collected.
  void Forget(const LuaReference& reference);
  size_t ReferenceCount() const { return _references.size(); }

 private:
  struct ClassRefs {
    int table;
    int metatable;
  };

  void RunProtected(void (*work)(void*, lua_State*), void* context);
  void RunPrelude(lua_State* lua);
  void PushPrelude(lua_State* lua, const char* name) const;

  void PushForeignInteger(lua_State* lua, const char* maker, uint64_t bits) const;
  void PushCompound(lua_State* lua, const Compound& compound);
  void PushObject(lua_State* lua, Object& object);
  void PushPlainTable(lua_State* lua, const PlainTable& table);
  void PushUserdata(lua_State* lua, Object& object);
  void PushCallSite(lua_State* lua, const TypeInfo& type, std::string_view name, std::span<const Method> overloads);
  const ClassRefs& ClassOf(lua_State* lua, const TypeInfo& type);

  Value ReadForeign(lua_State* lua, int index);
  Value ReadReference(lua_State* lua, int index);

  // The host's side of prelude.lua.
  int ResolveMember(lua_State* lua);
  int ResolveOperator(lua_State* lua);
  int RefreshClass(lua_State* lua);
  int ToText(lua_State* lua);
  int CaptureTrace(lua_State* lua);
  template <int (LuaBridge::*function)(lua_State*)>
  void PushMethod(lua_State* lua);

  lua_State* _lua;
  bool _closed = false;
  std::string _trace;

  // Places in the Lua registry.
  int _prelude = LUA_NOREF;
  int _userdata = LUA_NOREF;
  int _runWork = LUA_NOREF;
  int _captureTrace = LUA_NOREF;

  std::unordered_map<const TypeInfo*, ClassRefs> _classes;
  std::unordered_map<const void*, const TypeInfo*> _typeOfClassTable;
  std::unordered_map<const void*, const TypeInfo*> _typeOfCompoundMetatable;
  std::map<std::pair<int, const void*>, LuaReference*> _references;
};

/// Leaves the message, after the caller's place, as the only value on the stack, for lua_error to raise outside the
/// handler that caught it.
inline void PushErrorAtCaller(lua_State* lua, const char* message) {
  lua_settop(lua, 0);
  luaL_where(lua, 1);
  lua_pushstring(lua, message);
  lua_concat(lua, 2);
}

/// The body of a function that Lua calls: turns what `work` throws into a Lua error at the caller's line.
template <class Work>
int RaisingInLua(lua_State* lua, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    PushErrorAtCaller(lua, error.what());
  }
  return lua_error(lua);
}

}  // namespace parlour
