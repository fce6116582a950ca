/*
 * Puts a host-side face on one Lua state. Most calls go through CallPrelude to a function of the
 * bridge's prelude, known by its name, so the Lua side does the work on modules, classes and
 * chunks. The rest need the raw lua_State and reach it inside Protect. The constructor's "connect"
 * call hands the prelude its file reader and its log, and so comes before any other use.
 */
#include "platform/script/script_state.h"

#include "base/log.h"
#include "platform/script/lua_bridge.h"
#include "platform/script/pb_module.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/struct_module.h"

extern "C" {
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
int luaopen_lpeg(lua_State* lua);
}

namespace parlour {
namespace {

// Calls the library's C opener with no arguments. The lambda returns nothing, so the module table
// comes out through the captured variable.
Value OpenLibrary(LuaBridge& bridge, lua_CFunction open) {
  Value module;
  bridge.Protect([&](lua_State* lua) {
    lua_pushcfunction(lua, open);
    module = bridge.Call(lua, {});
  });
  return module;
}

}  // namespace

void ScriptState::Describe(TypeBuilder<ScriptState, Object>& type) {
  type.Method("AddSearchFolder", &ScriptState::AddSearchFolder)
      .Names("folder")
      .Method("RunFile", &ScriptState::RunFile)
      .Names("path")
      .Method("RunText", &ScriptState::RunText, Defaults("text", Value()))
      .Names("source, name, argument")
      .Method("CollectGarbage", &ScriptState::CollectGarbage)
      .Property("referenceCount", &ScriptState::ReferenceCount);
}

ScriptState::ScriptState(ScriptFileLoader& loader) : _loader(&loader), _bridge(std::make_shared<LuaBridge>()) {
  // The callbacks capture a copy of the Ref and not `this`, so they don't depend on this object's
  // address.
  const Callback<std::optional<std::string>(const std::string&)> readFile =
      [loader = _loader](const std::string& path) { return loader->ReadFile(path); };
  const Callback<std::string(const std::string&)> findFileError = [loader = _loader](const std::string& path) {
    return loader->FindFileError(path);
  };
  const Callback<void(std::string_view)> log = [](std::string_view text) { Log::Write(LogType::Log, text); };
  _bridge->CallPrelude("connect", readFile, findFileError, log);
}

void ScriptState::Close() {
  _bridge->Close();
  Retire();
}

// Pb and Struct are handed over as boxed host types. The other three have their C opener run right
// here, before the prelude is told of the module.
void ScriptState::OpenModule(NativeModule module) {
  const auto add = [this](const char* name, const Value& table) {
    _bridge->CallPrelude("addLoadedModule", name, table);
  };
  switch (module) {
    case NativeModule::Pb: return add("pb", Box(TypeOf<PbModule>()));
    case NativeModule::Struct: return add("struct", Box(TypeOf<StructModule>()));
    case NativeModule::Lpeg: return add("lpeg", OpenLibrary(*_bridge, luaopen_lpeg));
    case NativeModule::Cjson: return add("cjson", OpenLibrary(*_bridge, luaopen_cjson));
    case NativeModule::CjsonSafe: return add("cjson.safe", OpenLibrary(*_bridge, luaopen_cjson_safe));
  }
}

void ScriptState::AddSearchFolder(const std::string& folder) { _loader->AddSearchFolder(folder); }

void ScriptState::AddModule(std::string_view module) { _bridge->CallPrelude("addModule", module); }

void ScriptState::AddClass(const TypeInfo& type, std::string_view module) {
  _bridge->CallPrelude("addClass", module, type.ShortName(), type);
}

void ScriptState::AddPreloadedClass(const TypeInfo& type, std::string_view module) {
  // Holds the type by reference, so the TypeInfo must live for as long as a script may still
  // require the class.
  const Callback<const TypeInfo*()> getClass = [&type] { return &type; };
  _bridge->CallPrelude("addPreloadedClass", module, type.ShortName(), type.Name(), getClass);
}

void ScriptState::AddCallbackFactory(std::string_view module, std::string_view name) {
  _bridge->CallPrelude("addCallbackFactory", module, name);
}

// The table gets the very events that GetBeats gives the host, so both sides work on the same
// three objects.
void ScriptState::Start() {
  const auto beats = New<PlainTable>();
  beats->Set("update", _beats.update);
  beats->Set("lateUpdate", _beats.lateUpdate);
  beats->Set("fixedUpdate", _beats.fixedUpdate);
  SetGlobal("Beats", Value(Ref<Object>(beats)));
}

Value ScriptState::RunFile(std::string_view path) { return _bridge->CallPrelude("runFile", path); }

Value ScriptState::RunText(std::string_view source, std::string_view name, const Value& argument) {
  return _bridge->CallPrelude("runText", source, name, argument);
}

Ref<Function> ScriptState::FindFunction(std::string_view path) {
  return Cast<Function>(_bridge->CallPrelude("findGlobal", path).AsObject());
}

// The key must be pushed before the value, since lua_rawset takes the value from the top and the
// key from below it. A raw set runs no __newindex. The name is one key, not a path: "a.b" sets a
// single global of that name, though FindFunction would read it as two steps.
void ScriptState::SetGlobal(std::string_view name, const Value& value) {
  _bridge->Protect([&](lua_State* lua) {
    _bridge->Push(lua, Box(name));
    _bridge->Push(lua, value);
    lua_rawset(lua, LUA_GLOBALSINDEX);
  });
}

void ScriptState::CollectGarbage() {
  _bridge->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); });
}

// A step size of 0 asks Lua for one basic step, where CollectGarbage runs a full cycle before it
// returns.
void ScriptState::StepGarbageCollector() {
  _bridge->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCSTEP, 0); });
}

size_t ScriptState::ReferenceCount() const { return _bridge->ReferenceCount(); }

}  // namespace parlour
