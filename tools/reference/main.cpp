// Prints the script reference, docs/reference.lua, from the type descriptions.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "client/host/startup/lua_binder.h"
#include "client/host/startup/visible_types.h"
#include "platform/meta/describe.h"
#include "player/catalog.h"

namespace parlour {
namespace {

// This text is fixed, not derived from the type descriptions, so a change to Beats, Routine or the
// generic containers must be made here by hand.
constexpr const char* kHead = R"(---@meta
-- Everything that Parlour's scripts can reach, for the Lua language server; put this file in an editor's library.
-- It is made from the classes' descriptions by tools/dev/reference. See docs/scripting.md for the rules behind it.
-- "saved" marks a field that templates can set.

---@class List<T>: Standard.List, { [integer]: T }
---@class Map<K, V>: Standard.Map, { [K]: V }

---@type { update: Engine.Events.Event_float, lateUpdate: Engine.Events.Event_float, fixedUpdate: Engine.Events.Event_float }
Beats = {}

---@class Routine
---@field Start fun(body: function, ...): Engine.Routine
---@field WaitFrames fun(count?: integer)
---@field WaitEndOfFrame fun()
---@field WaitSeconds fun(seconds: number)
---@field Wait fun(work: Engine.Resumable): any
Routine = {}
)";

/// `names` are a Method's parameterNames; without them the parameters are arg1, arg2, ...
std::string FunctionType(const Signature& signature, std::string parameters = "", const Method* form = nullptr,
                         std::string_view names = {});

/// `names` are those of a callback's parameters.
std::string LuaType(const ValueType& type, bool isArgument, std::string_view names = {}) {
  // An argument is described more widely than a result: a script may pass a plain table or string
  // where it would get back a container. Elements are described in the narrow form in both cases.
  switch (type.kind) {
    case ValueKind::Bytes: return isArgument ? "Standard.Bytes|string" : "Standard.Bytes";
    case ValueKind::Type: return isArgument ? "table|string" : "table";
    case ValueKind::List:
      // With T as the element's type, an argument reads "List<T>|(T)[]" and a result "List<T>".
      // The parentheses make the brackets apply to the whole element type.
      return fmt::format(fmt::runtime(isArgument ? "List<{0}>|({0})[]" : "List<{}>"),
                         LuaType(*type.element, false, names));
    // Parameter names are passed on to the value only, so a callback held in a map keeps its
    // names.
    case ValueKind::Map:
      return fmt::format(fmt::runtime(isArgument ? "Map<{0}, {1}>|table<{0}, {1}>" : "Map<{}, {}>"),
                         LuaType(*type.key, false), LuaType(*type.element, false, names));
    // The parentheses around a function type keep a following "?" from attaching to the function's
    // last result.
    default: return type.signature ? "(" + FunctionType(*type.signature, "", nullptr, names) + ")" : type.Name();
  }
}

// Marks with "?" what may be absent. Any gets no mark, as it covers nil already.
std::string ResultType(const ValueType& type, std::string_view names = {}) {
  return LuaType(type, false, names) + (type.presence == Presence::Required || type.kind == ValueKind::Any ? "" : "?");
}

std::string FunctionType(const Signature& signature, std::string parameters, const Method* form,
                         std::string_view names) {
  // Puts a comma only between entries, so a list that starts with "self: ..." and one that starts
  // empty are handled alike.
  const auto add = [](std::string& list, const std::string& entry) { list += (list.empty() ? "" : ", ") + entry; };
  const std::vector<ParameterName> named = SplitParameterNames(names);
  for (size_t i = 0; i < signature.parameters.size(); ++i) {
    const ValueType& type = *signature.parameters[i];
    // Only a Method's parameters can be optional, either because they may be absent or because
    // they have a default. Without a form this is a callback, whose parameters get no "?".
    const bool isOptional = form && (type.presence != Presence::Required || form->DefaultOf(i));
    const std::string name = named.empty() ? fmt::format("arg{}", i + 1) : std::string(named[i].name);
    // The form also serves as the flag for an argument: values that a script passes to a method
    // get the wide type, values that a callback receives the narrow one. The inner names are those
    // of a callback that is itself a parameter.
    add(parameters,
        fmt::format("{}{}: {}", name, isOptional ? "?" : "", LuaType(type, form, named.empty() ? "" : named[i].inner)));
  }
  if (form && form->isVariadic) add(parameters, "...");
  std::string results;
  for (const ValueType* result : signature.results) add(results, ResultType(*result));
  // A callback with one unnamed number and no result becomes "fun(arg1: number)"; the colon
  // appears only when there are results.
  return fmt::format("fun({}){}{}", parameters, results.empty() ? "" : ": ", results);
}

/// The field's own type, or the class that it is said to hold.
ValueType TypeOfField(const Field& field) {
  // This is a copy, so narrowing it to the held class leaves the field's description unchanged.
  ValueType type = field.Type();
  if (field.heldClass.empty()) return type;
  const std::vector<const TypeInfo*> visible = VisibleTypes();
  const auto held = std::ranges::find(visible, field.heldClass, &TypeInfo::Name);
  // The held class must be visible and derive from the declared type. Otherwise the reference
  // would promise something that the field cannot hold, and the run stops with an error.
  if (held == visible.end() || !(*held)->IsA(*type.type))
    throw Error("the field {} is said to hold {}, which is no visible class derived from {}", field.name,
                field.heldClass, type.type->Name());
  type.type = *held;
  return type;
}

void PrintField(const Field& field) {
  // A field out of reach of scripts becomes an ordinary Lua comment and not an annotation, so the
  // language server does not offer it.
  if (!(field.access & kScript)) {
    return fmt::print("-- in templates only: {} {}\n", field.name,
                      LuaType(TypeOfField(field), false, field.callbackNames));
  }
  fmt::print("---@field {} {}{}{}{}\n", field.name, ResultType(TypeOfField(field), field.callbackNames),
             field.get.isStatic ? " class-wide" : "", field.IsScriptWritable() ? "" : " read-only",
             field.access & kSaved ? " saved" : "");
}

void PrintMembers(const TypeInfo& type) {
  const Members& members = type.Own();
  fmt::print("---@class {}{}\n", type.Name(), type.Base() ? fmt::format(": {}", type.Base()->Name()) : "");
  for (const CompoundPart& part : members.parts) fmt::print("---@field {} number\n", part.name);
  for (const Field& field : members.fields) {
    // The remaining fields are printed by PrintReference, after the line that assigns the class's
    // table.
    if (field.access & kScript) PrintField(field);
  }
  for (const MethodGroup& group : members.methods) {
    // Overloads are printed as several fields of the same name, one for each form that scripts can
    // reach.
    for (const Method& form : group.overloads) {
      // A method of an instance takes the object as its first parameter, which is written out
      // because "fun" types have no implied self.
      const std::string self = form.isStatic ? "" : fmt::format("self: {}", type.Name());
      if (form.access & kScript) {
        fmt::print("---@field {} {}\n", group.name, FunctionType(form.signature, self, &form, form.parameterNames));
      }
    }
  }
  for (const Method& form : members.constructors.overloads) {
    // A constructor is printed twice: as the field New, and as an overload, which describes
    // calling the class itself.
    fmt::print("---@field New {0}\n---@overload {0}\n", FunctionType(form.signature, "", &form, form.parameterNames));
  }
}

void PrintReference() {
  fmt::print("{}\n", kHead);
  // The keys are pointers, whose order can differ between runs. The map is therefore used for
  // lookups and for erasing below, while the printed order comes from the sorted list of types.
  std::map<const TypeInfo*, std::vector<LuaBinder::Row>> places;
  std::set<std::string> modules;
  // Adds all the tables above a path: "A.B.C" gives "A.B" and then "A". The path is taken by value
  // because it is cut down on the way.
  const auto addModulesOf = [&](std::string path) {
    while (path.find('.') != path.npos) modules.insert(path.erase(path.rfind('.')));
  };
  for (const LuaBinder::Row& row : LuaBinder::Rows()) {
    places[row.type].push_back(row);
    addModulesOf(row.Path());
  }
  std::ranges::for_each(LuaBinder::CallbackFactories(), addModulesOf);
  for (const auto& [type, rows] : places) {
    // A path that belongs to a type gets its table where the type is printed, so it must not be
    // created here as a plain module too.
    for (const LuaBinder::Row& row : rows) modules.erase(row.Path());
  }
  // In the order of the set a name comes before the longer names that begin with it, so "A" exists
  // before "A.B" is assigned.
  for (const std::string& module : modules) fmt::print("{} = {{}}\n", module);

  auto types = VisibleTypes();
  std::ranges::sort(types, {}, &TypeInfo::Name);
  for (const TypeInfo* type : types) {
    // The lookup creates an empty list for a type that has no place, which the checks for empty
    // rows below rely on.
    const auto& rows = places[type];
    // Constants alone do not make an enumeration: a type that also has a base is printed as a
    // class.
    const bool isEnumeration = !type->Own().constants.empty() && !type->Base();
    fmt::print("\n");
    if (!rows.empty() && rows[0].isPreloaded) fmt::print("--- Appears with require \"{}\".\n", type->Name());
    if (isEnumeration) {
      // An enumeration that scripts cannot reach by a path still needs a table to carry its
      // annotation, hence the local.
      fmt::print("---@enum {}\n{} = {{\n", type->Name(), rows.empty() ? "local _" : rows[0].Path());
      for (const Constant& constant : type->Own().constants) fmt::print("  {} = {},\n", constant.name, constant.value);
      fmt::print("}}\n");
      continue;
    }
    PrintMembers(*type);
    // The annotations just printed belong to the statement that follows them, so nothing may come
    // in between. The first row gets the table and further rows become aliases of it.
    if (!rows.empty()) fmt::print("{} = {{}}\n", rows[0].Path());
    for (size_t i = 1; i < rows.size(); ++i) fmt::print("{} = {}\n", rows[i].Path(), rows[0].Path());
    for (const Field& field : type->Own().fields) {
      if (!(field.access & kScript)) PrintField(field);
    }
  }

  fmt::print("\n---@alias CallbackFactory fun(callback: function, firstArgument?: table): function\n");
  for (const std::string& path : LuaBinder::CallbackFactories())
    fmt::print("{} = nil ---@type CallbackFactory\n", path);
}

}  // namespace
}  // namespace parlour

int main() {
  try {
    parlour::FillCatalog();
    parlour::PrintReference();
    return 0;
  } catch (const std::exception& error) {
    // Types are printed as they are reached, so an error can come after part of the text. The exit
    // code tells whether the output is complete.
    std::fprintf(stderr, "parlour_reference: %s\n", error.what());
    return 1;
  }
}
