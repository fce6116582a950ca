#pragma once

#include <memory>

#include "platform/meta/event.h"

namespace parlour {

class LuaBridge;
class ScriptFileLoader;

enum class NativeModule { Pb, Struct, Lpeg, Cjson, CjsonSafe };

/// The per-frame events of the global Beats. Each is given the time that the step covers.
struct Beats {
  Ref<FloatEvent> update = New<FloatEvent>();
  Ref<FloatEvent> lateUpdate = New<FloatEvent>();
  Ref<FloatEvent> fixedUpdate = New<FloatEvent>();
};

/// A Lua state with the binding layer in it. Main thread only. A script's error is thrown as a ScriptError.
class ScriptState final : public Object {
  PARLOUR_CLASS(ScriptState, Object, "Binding.State");

  /// Every require, dofile and loadfile gets its source from `loader`.
  explicit ScriptState(ScriptFileLoader& loader);

  /// Destroys the state and every function and table of it that the host holds. A script may do this to its own state:
  /// Lua itself is shut when the frame ends.
  void Close();

  /// Makes it available to require and, unless its name has a dot, as a global.
  void OpenModule(NativeModule module);
  void AddSearchFolder(const std::string& folder);

  // A module is a table at a dotted path from the global table, which is the module "". It is made when it is needed.
  void AddModule(std::string_view module);
  /// Under its short name, in the module of its namespace.
  void AddClass(const TypeInfo& type) { AddClass(type, type.Namespace()); }
  void AddClass(const TypeInfo& type, std::string_view module);
  /// The class is added when a script first requires its full name.
  void AddPreloadedClass(const TypeInfo& type) { AddPreloadedClass(type, type.Namespace()); }
  void AddPreloadedClass(const TypeInfo& type, std::string_view module);
  /// Adds name(function) and name(function, table), which make a callback; the table becomes its first argument.
  void AddCallbackFactory(std::string_view module, std::string_view name);

  /// Gives the scripts their Beats.
  void Start();
  const Beats& GetBeats() const { return _beats; }

  /// These return the chunk's first result.
  Value RunFile(std::string_view path);
  Value RunText(std::string_view source, std::string_view name = "text", const Value& argument = {});

  /// By a dotted path from the global table; empty when there is no function.
  Ref<Function> FindFunction(std::string_view path);
  void SetGlobal(std::string_view name, const Value& value);

  void CollectGarbage();
  /// A small share of a collection.
  void StepGarbageCollector();
  /// How many of the scripts' values the host holds.
  size_t ReferenceCount() const;

 private:
  Ref<ScriptFileLoader> _loader;
  std::shared_ptr<LuaBridge> _bridge;
  Beats _beats;
};

}  // namespace parlour
