/*
 * Moves values between the host and one Lua state, and lets Lua look up the members of host types.
 * Host code enters through Protect, which runs its work under lua_pcall and turns a Lua error into
 * a ScriptError; Lua enters through closures that turn exceptions into Lua errors. Push and Read
 * are the two directions. Classes, objects and script values each have a cache, so the same thing
 * keeps the same counterpart on the other side. Those caches rest on places in the Lua registry,
 * which keep the cached values from being collected while their addresses serve as keys.
 */
#include "platform/script/lua_bridge.h"

#include <algorithm>

#include "platform/script/lua_references.h"

namespace parlour {
namespace {

constexpr std::string_view kPrelude =
#include "prelude.lua.inc"
    ;

/// LuaJIT's type code for its 64-bit integers and other foreign data.
constexpr int kForeignType = 10;
constexpr int64_t kLargestExactInteger = int64_t{1} << 53;

// The finaliser of a host object's userdata. Clearing the mark makes At refuse the userdata from
// now on, so a second run does not release the anchor again. `lastFound` has to go too, as At
// returns it without looking at the mark.
int ReleaseUserdata(lua_State* lua) {
  if (LuaUserdata* data = LuaUserdata::At(lua, 1)) {
    data->mark = nullptr;
    if (LuaUserdata::lastFound == data) LuaUserdata::lastFound = nullptr;
    data->anchor->Release();
  }
  return 0;
}

// Carries one call of Protect across lua_pcall: what to run, and the exception that came out of
// it.
struct PendingWork {
  void (*run)(void*, lua_State*);
  void* context;
  std::exception_ptr error;
};

/// Set just before the call, so that a script that finds RunWork on its stack has nothing to run with it.
PendingWork* nextWork = nullptr;

// Catches only std::exception. A Lua error may pass through C++ frames as a foreign exception
// under LuaJIT, and it has to go on to lua_pcall, where RunProtected sees it as a status.
int RunWork(lua_State* lua) {
  PendingWork* work = std::exchange(nextWork, nullptr);
  try {
    if (work) work->run(work->context, lua);
  } catch (const std::exception&) {
    // Kept instead of thrown, since no C++ exception should travel through lua_pcall. RunProtected
    // throws it again on the far side, with its type intact.
    work->error = std::current_exception();
  }
  return 0;
}

std::string_view TextAt(lua_State* lua, int index) {
  size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

void PushText(lua_State* lua, std::string_view text) {
  // An empty view may have a null pointer, so a literal stands in for its data.
  lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

void PushRegistered(lua_State* lua, int place) { lua_rawgeti(lua, LUA_REGISTRYINDEX, place); }

/// Nothing unless the table itself holds a number for every part.
std::optional<Compound> CompoundAt(lua_State* lua, int index, const TypeInfo& type) {
  // `index` must count from the bottom of the stack: the name is pushed before the table is read,
  // which would shift a negative index by one. With parts x and y, {x=1, y=2} gives a compound,
  // while {x=1} or {x="1", y=2} gives nothing. Further keys in the table are ignored.
  Compound compound{&type, {}};
  for (size_t i = 0; const CompoundPart& part : type.Parts()) {
    PushText(lua, part.name);
    lua_rawget(lua, index);
    const bool isNumber = lua_type(lua, -1) == LUA_TNUMBER;
    compound.parts[i++] = static_cast<float>(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
    if (!isNumber) return std::nullopt;
  }
  return compound;
}

const TypeInfo* Lookup(const std::unordered_map<const void*, const TypeInfo*>& types, const void* table) {
  const auto found = types.find(table);
  return found == types.end() ? nullptr : found->second;
}

bool IsScripts(const MethodGroup& group) {
  // One overload open to scripts is enough to show the group. LuaCallSite::Choose leaves out the
  // others call by call.
  return std::ranges::any_of(group.overloads, [](const Method& method) { return method.access & kScript; });
}

}  // namespace

template <int (LuaBridge::*function)(lua_State*)>
void LuaBridge::PushMethod(lua_State* lua) {
  // The member function is a template argument, so the lambda captures nothing and can be a plain
  // lua_CFunction. The bridge travels as the closure's only upvalue; it must therefore outlive the
  // state.
  const lua_CFunction call = [](lua_State* lua) {
    auto* bridge = static_cast<LuaBridge*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return RaisingInLua(lua, [&] { return (bridge->*function)(lua); });
  };
  lua_pushlightuserdata(lua, this);
  lua_pushcclosure(lua, call, 1);
}

LuaBridge::LuaBridge() : _lua(luaL_newstate()) {
  if (!_lua) throw Error("cannot create a script state");
  luaL_openlibs(_lua);
  // RunWork and CaptureTrace must have their places in the registry before the first Protect,
  // because RunProtected pushes both.
  lua_pushcfunction(_lua, RunWork);
  _runWork = luaL_ref(_lua, LUA_REGISTRYINDEX);
  PushMethod<&LuaBridge::CaptureTrace>(_lua);
  _captureTrace = luaL_ref(_lua, LUA_REGISTRYINDEX);
  Protect([this](lua_State* lua) { RunPrelude(lua); });
}

LuaBridge::~LuaBridge() {
  // References are cut while the state still exists. lua_close then runs the remaining finalisers,
  // with the members of the bridge still alive.
  Close();
  lua_close(_lua);
}

void LuaBridge::RunPrelude(lua_State* lua) {
  // A failed load leaves its message on the stack, which lua_error raises for Protect to report.
  if (luaL_loadbuffer(lua, kPrelude.data(), kPrelude.size(), "=prelude") != 0) lua_error(lua);
  PushMethod<&LuaBridge::ResolveMember>(lua);
  PushMethod<&LuaBridge::ResolveOperator>(lua);
  PushMethod<&LuaBridge::RefreshClass>(lua);
  PushMethod<&LuaBridge::ToText>(lua);
  lua_pushcfunction(lua, ReleaseUserdata);
  // The chunk gets the five functions as its arguments, in the order in which they were pushed,
  // and returns one table. Changing that order means changing prelude.lua with it.
  lua_call(lua, 5, 1);
  _prelude = luaL_ref(lua, LUA_REGISTRYINDEX);
  PushPrelude(lua, "userdata");
  _userdata = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void LuaBridge::PushPrelude(lua_State* lua, const char* name) const {
  PushRegistered(lua, _prelude);
  lua_getfield(lua, -1, name);
  lua_remove(lua, -2);
}

void LuaBridge::Close() {
  // Set first, so that a Forget during the loop returns at once. The map is moved out beforehand,
  // so nothing that Cut leads to can change what is being walked.
  _closed = true;
  for (const auto& [key, reference] : std::exchange(_references, {})) reference->Cut();
}

void LuaBridge::Forget(const LuaReference& reference) {
  if (_closed) return;
  luaL_unref(_lua, LUA_REGISTRYINDEX, reference.Place());
  const auto found = _references.find(reference.Key());
  // The entry may belong to a newer reference to the same value, which ReadReference made after
  // this one had been destroyed. That entry must stay.
  if (found != _references.end() && found->second == &reference) _references.erase(found);
}

// ---- Calling ----

void LuaBridge::RunProtected(void (*run)(void*, lua_State*), void* context) {
  const NestingGuard nesting;
  if (!lua_checkstack(_lua, 3)) throw Error("the script stack is full");
  const int top = lua_gettop(_lua);
  PendingWork work{run, context};
  // The trace function goes to top + 1, as the message handler, and RunWork above it. On an empty
  // stack they are at 1 and 2, and the last argument of lua_pcall is 1.
  PushRegistered(_lua, _captureTrace);
  PushRegistered(_lua, _runWork);
  nextWork = &work;
  const int status = lua_pcall(_lua, 0, 0, top + 1);
  // Cleared again in case lua_pcall failed before RunWork could take it; `work` is about to leave
  // the stack.
  nextWork = nullptr;
  // Copied before lua_settop drops the message, after which Lua may collect the string.
  const std::string text(status != 0 ? TextAt(_lua, -1) : "");
  lua_settop(_lua, top);
  // The error of a script routine brings the stack of its own thread.
  if (text.find("\nstack traceback:") != text.npos) _trace.clear();
  if (status != 0) throw ScriptError(text, std::exchange(_trace, {}));
  // Thrown only now, with the stack back at its old height, so a caller that catches it finds the
  // state as it was.
  if (work.error) std::rethrow_exception(work.error);
}

int LuaBridge::CaptureTrace(lua_State* lua) {
  // As the message handler it runs before the stack unwinds, so the failing functions are still
  // there to be traced. Level 1 leaves out this function itself.
  luaL_traceback(lua, lua, nullptr, 1);
  _trace = TextAt(lua, -1);
  lua_settop(lua, 1);
  // Makes sure that the message is text. An error table without __tostring becomes "an error that
  // is a table value"; with one, its result is on top and is returned in place of the table.
  if (!lua_isstring(lua, 1) && !luaL_callmeta(lua, 1, "__tostring")) {
    lua_pushfstring(lua, "an error that is a %s value", luaL_typename(lua, 1));
  }
  return 1;
}

Value LuaBridge::Call(lua_State* lua, std::span<const Value> arguments) {
  for (const Value& argument : arguments) Push(lua, argument);
  lua_call(lua, static_cast<int>(arguments.size()), 1);
  // Read gets a position from the bottom, not -1, because ReadForeign pushes a function before it
  // uses the index again.
  Value result = Read(lua, lua_gettop(lua));
  lua_pop(lua, 1);
  return result;
}

// ---- From the host to Lua ----

void LuaBridge::Push(lua_State* lua, const Value& value) {
  // Room for what one value needs at this level. PushPlainTable comes back here for every element,
  // so each level of nesting asks for its own.
  luaL_checkstack(lua, 8, nullptr);
  if (const auto* number = value.If<double>()) return lua_pushnumber(lua, *number);
  if (const auto* flag = value.If<bool>()) return lua_pushboolean(lua, *flag);
  if (const auto* number = value.If<int64_t>()) return PushInteger(lua, *number);
  // Unsigned 64-bit integers go as foreign data whatever their size: an int64_t of 5 arrives as
  // the number 5, a uint64_t of 5 does not.
  if (const auto* number = value.If<uint64_t>()) return PushForeignInteger(lua, "uint64", *number);
  if (const auto* text = value.If<std::string>()) return PushText(lua, *text);
  if (const auto* compound = value.If<Compound>()) return PushCompound(lua, *compound);
  if (const auto* type = value.If<const TypeInfo*>()) return PushRegistered(lua, ClassOf(lua, **type).table);
  if (Object* object = value.AsObject()) return PushObject(lua, *object);
  lua_pushnil(lua);
}

void LuaBridge::PushInteger(lua_State* lua, int64_t number) const {
  // Beyond 2^53 a double skips integers: 9007199254740993 would arrive as 9007199254740992, so it
  // goes as a 64-bit integer instead.
  const bool isExact = number >= -kLargestExactInteger && number <= kLargestExactInteger;
  isExact ? lua_pushnumber(lua, static_cast<double>(number)) : PushForeignInteger(lua, "int64", number);
}

// `maker` names the prelude function that makes the box, and so decides whether Lua sees the bits
// as signed. An int64_t of -2^60 is passed as uint64_t with its bit pattern unchanged.
void LuaBridge::PushForeignInteger(lua_State* lua, const char* maker, uint64_t bits) const {
  PushPrelude(lua, maker);
  lua_call(lua, 0, 1);
  // For foreign data, lua_topointer gives the address of the payload, which is overwritten in
  // place. The maker must therefore return a new box each time.
  std::memcpy(const_cast<void*>(lua_topointer(lua, -1)), &bits, sizeof bits);
}

void LuaBridge::PushCompound(lua_State* lua, const Compound& compound) {
  const auto parts = compound.type->Parts();
  lua_createtable(lua, 0, static_cast<int>(parts.size()));
  for (size_t i = 0; i < parts.size(); ++i) {
    PushText(lua, parts[i].name);
    lua_pushnumber(lua, compound.parts[i]);
    lua_rawset(lua, -3);
  }
  // The metatable is what lets Inspect tell this table from one that a script wrote with the same
  // keys.
  PushRegistered(lua, ClassOf(lua, *compound.type).metatable);
  lua_setmetatable(lua, -2);
}

void LuaBridge::PushObject(lua_State* lua, Object& object) {
  const TypeInfo* type = &object.Type();
  // Comparing the exact type first spares the other objects two dynamic casts. A script's own
  // value goes back as itself, but only into the state it came from, since its place means nothing
  // in another registry.
  if (type == &TypeOf<Function>() || type == &TypeOf<Table>() || type == &TypeOf<Object>()) {
    const auto* reference = dynamic_cast<LuaReference*>(&object);
    if (reference && reference->BelongsTo(*this)) return PushRegistered(lua, reference->Place());
    if (const auto* table = dynamic_cast<PlainTable*>(&object)) return PushPlainTable(lua, *table);
  }
  PushUserdata(lua, object);
}

void LuaBridge::PushPlainTable(lua_State* lua, const PlainTable& table) {
  const NestingGuard nesting;
  lua_createtable(lua, static_cast<int>(table.elements.size()), static_cast<int>(table.entries.size()));
  for (int index = 1; const Value& element : table.elements) {
    Push(lua, element);
    lua_rawseti(lua, -2, index++);
  }
  // The entries come after the elements, so an entry with the key 1 replaces the first element.
  for (const auto& [key, element] : table.entries) {
    Push(lua, key);
    Push(lua, element);
    lua_rawset(lua, -3);
  }
}

void LuaBridge::PushUserdata(lua_State* lua, Object& object) {
  // A live collection is made anew for every read of its field; what it shows is what gives it its identity.
  const auto identityOf = [](const Object* each) -> const void* {
    const auto* collection = Cast<Collection>(each);
    return collection ? collection->Container() : each ? &each->GetAnchor() : nullptr;
  };
  // The key under which `_userdata` keeps the userdata. Pushing one object twice thus gives the
  // same userdata, so a script can compare objects or use them as table keys.
  void* identity = const_cast<void*>(identityOf(&object));

  PushRegistered(lua, _userdata);
  lua_pushlightuserdata(lua, identity);
  lua_rawget(lua, -2);
  const Anchor* known = AnchorAt(lua, -1);
  // An entry may outlast what it stood for. If its object is gone, or its collection now shows
  // another container, a new userdata replaces it.
  if (!known || identityOf(known->Get()) != identity) {
    lua_pop(lua, 1);
    // Asked for before the userdata is made, because ClassOf can raise a Lua error. Raised after
    // Retain but before the metatable is set, it would leave an anchor that no finaliser releases.
    const int metatable = ClassOf(lua, object.Type()).metatable;
    new (lua_newuserdata(lua, sizeof(LuaUserdata))) LuaUserdata{&LuaUserdata::kMark, &object.GetAnchor()};
    object.GetAnchor().Retain();
    PushRegistered(lua, metatable);
    lua_setmetatable(lua, -2);
    lua_pushlightuserdata(lua, identity);
    lua_pushvalue(lua, -2);
    // The stack holds the table, the userdata, the identity and the userdata again, so the table
    // is at -4.
    lua_rawset(lua, -4);
    // The collector paces itself by the memory that it sees.
    const auto* array = Cast<ByteArray>(&object);
    if (array && array->bytes.size() >= 1024) lua_gc(lua, LUA_GCSTEP, static_cast<int>(array->bytes.size() / 1024));
  }
  lua_remove(lua, -2);
}

// ---- From Lua to the host ----

Value LuaBridge::Read(lua_State* lua, int index) {
  // Whatever falls out of the switch, such as functions, threads, plain tables and userdata of
  // others, becomes a reference that keeps the Lua value alive.
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return Value(lua_toboolean(lua, index) != 0);
    case LUA_TNUMBER: return Value(lua_tonumber(lua, index));
    case LUA_TSTRING: return Box(TextAt(lua, index));
    case kForeignType: return ReadForeign(lua, index);
    case LUA_TUSERDATA:
      if (Anchor* anchor = AnchorAt(lua, index)) return Value(Ref<Object>::FromAnchor(anchor));
      break;
    case LUA_TTABLE:
      if (const TypeInfo* type = Lookup(_typeOfClassTable, lua_topointer(lua, index))) return Value(type);
      break;
  }
  return ReadReference(lua, index);
}

Value LuaBridge::Read(lua_State* lua, int index, const ValueType& type) {
  const int given = lua_type(lua, index);
  // Strings for Bytes and tables for a Compound are settled here, because the plain Read does not
  // know what is wanted. A table that lacks a part goes on to Read, and Coerce decides.
  if (given == LUA_TSTRING && type.kind == ValueKind::Bytes) return Value(TextAt(lua, index));
  if (given == LUA_TTABLE && type.kind == ValueKind::Compound) {
    if (const auto compound = CompoundAt(lua, index, *type.type)) return Value(*compound);
  }
  Value value = Read(lua, index);
  Coerce(value, type);
  return value;
}

Value LuaBridge::Inspect(lua_State* lua, int index) {
  // lua_getmetatable pushes nothing when there is none, so the early return leaves the stack even.
  // A compound whose part a script has set to a string also ends in Read, as a table.
  if (!lua_istable(lua, index) || !lua_getmetatable(lua, index)) return Read(lua, index);
  const TypeInfo* type = Lookup(_typeOfCompoundMetatable, lua_topointer(lua, -1));
  lua_pop(lua, 1);
  const auto compound = type ? CompoundAt(lua, index, *type) : std::nullopt;
  return compound ? Value(*compound) : Read(lua, index);
}

Value LuaBridge::ReadForeign(lua_State* lua, int index) {
  PushPrelude(lua, "isSignedInteger");
  lua_pushvalue(lua, index);
  lua_call(lua, 1, 1);
  // The prelude function answers in three ways: nil for other foreign data, true for signed, false
  // for unsigned. Nil has to be tested apart, since lua_toboolean makes it false as well.
  const bool isInteger = !lua_isnil(lua, -1);
  const bool isSigned = lua_toboolean(lua, -1);
  lua_pop(lua, 1);
  if (!isInteger) return ReadReference(lua, index);

  uint64_t bits = 0;
  std::memcpy(&bits, lua_topointer(lua, index), sizeof bits);
  return isSigned ? Box(static_cast<int64_t>(bits)) : Box(bits);
}

Value LuaBridge::ReadReference(lua_State* lua, int index) {
  if (_closed) throw Error("the script state has been closed");
  // Type and address identify the value. The address cannot be reused while the entry stands,
  // because the registry holds the value until Forget; so reading one function twice gives one
  // object.
  const LuaReference::Identity key{lua_type(lua, index), lua_topointer(lua, index)};
  const auto known = _references.find(key);
  if (known != _references.end() && !known->second->AsObject().IsDestroyed()) return Box(known->second->AsObject());

  lua_pushvalue(lua, index);
  LuaReference& reference = LuaReference::Create(weak_from_this(), key, luaL_ref(lua, LUA_REGISTRYINDEX));
  _references[key] = &reference;
  return Box(reference.AsObject());
}

// ---- Classes ----

const LuaBridge::ClassRefs& LuaBridge::ClassOf(lua_State* lua, const TypeInfo& type) {
  // The returned reference stays valid when more classes are added, as an unordered_map does not
  // move its elements.
  if (const auto known = _classes.find(&type); known != _classes.end()) return known->second;

  PushPrelude(lua, "newClass");
  PushText(lua, type.Name());
  // Leaves the class table at -2 and the metatable at -1. Each luaL_ref pops the top, so the
  // metatable must be taken first.
  lua_call(lua, 1, 2);
  if (!type.IsA(TypeOf<Object>())) _typeOfCompoundMetatable[lua_topointer(lua, -1)] = &type;
  _typeOfClassTable[lua_topointer(lua, -2)] = &type;
  const int metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
  return _classes[&type] = {luaL_ref(lua, LUA_REGISTRYINDEX), metatable};
}

void LuaBridge::PushCallSite(lua_State* lua, const TypeInfo& type, std::string_view name,
                             std::span<const Method> overloads) {
  // Lua collects it with the function. A full userdata is quicker to read than a light one.
  static_assert(std::is_trivially_destructible_v<LuaCallSite>);
  // The site must own nothing that needs freeing, so it keeps a view of the name. Callers pass the
  // name from the type's description, not the string on the Lua stack, which may be collected.
  const auto* site = new (lua_newuserdata(lua, sizeof(LuaCallSite))) LuaCallSite(*this, type, name, overloads);
  lua_pushcclosure(lua, site->Entry(), 1);
}

/// The name "()" asks for the constructors, and so does "New" unless a method has that name.
/// (class, name) -> "method", function | "constant", number | "field" or "static", getter, setter | nothing.
int LuaBridge::ResolveMember(lua_State* lua) {
  const TypeInfo& type = Unbox<const TypeInfo&>(Read(lua, 1));
  const std::string_view name = TextAt(lua, 2);
  const MethodGroup& constructors = type.Own().constructors;
  const MethodGroup* group = type.FindMethod(name);
  if (name == "()" || (!group && name == constructors.name)) group = &constructors;

  // A field that scripts may use comes before a method of the same name, and a method before a
  // constant. A hidden field does not block the search.
  if (const Field* field = type.FindField(name); field && (field->access & kScript)) {
    lua_pushstring(lua, field->get.isStatic ? "static" : "field");
    PushCallSite(lua, type, field->name, {&field->get, 1});
    // A read-only field returns two values, so the prelude gets nil for its setter.
    if (!field->IsScriptWritable()) return 2;
    PushCallSite(lua, type, field->name, {&field->set, 1});
    return 3;
  }
  if (group && IsScripts(*group)) {
    lua_pushstring(lua, "method");
    PushCallSite(lua, type, group->name, group->overloads);
    return 2;
  }
  if (const int64_t* constant = type.FindConstant(name)) {
    lua_pushstring(lua, "constant");
    Push(lua, Value(*constant));
    return 2;
  }
  return 0;
}

/// (class, number of an Operator) -> function | nothing.
int LuaBridge::ResolveOperator(lua_State* lua) {
  const TypeInfo& type = Unbox<const TypeInfo&>(Read(lua, 1));
  const MethodGroup* group =
      type.FindOperator(static_cast<Operator>(CheckIndex(lua_tointeger(lua, 2), kOperatorCount)));
  if (group) PushCallSite(lua, type, group->name, group->overloads);
  return group ? 1 : 0;
}

/// (object) -> whether its class has changed since the script got it, as that of a transform given a rectangle does.
int LuaBridge::RefreshClass(lua_State* lua) {
  const Anchor* anchor = AnchorAt(lua, 1);
  if (!anchor || !anchor->Get() || !lua_getmetatable(lua, 1)) return 0;
  PushRegistered(lua, ClassOf(lua, anchor->Get()->Type()).metatable);
  // The class's present metatable is on top, with the one that the userdata had below it.
  // lua_setmetatable pops the first, and the second stays under the answer.
  const bool changed = !lua_rawequal(lua, -1, -2);
  lua_setmetatable(lua, 1);
  lua_pushboolean(lua, changed);
  return 1;
}

int LuaBridge::ToText(lua_State* lua) {
  // Inspect, not Read, so that a vector is written out from its parts and not as a table.
  const Value value = Inspect(lua, 1);
  PushText(lua, value.If<Compound>() || value.AsObject() ? value.ToString() : value.KindName());
  return 1;
}

}  // namespace parlour
