/*
 * Walks the visible types in eight shares, one test for each, and tries their constructors,
 * fields, methods and operators with random arguments. Fitting builds a value that suits a
 * parameter, Instance makes or reuses objects, and Keep stores results so that they can return as
 * arguments. All calls go through Run, which swallows errors and empties the log. Files and
 * network traffic are caught by the Sandpit, which must be in place before the world starts. The
 * random choices made in C++ follow a seed, so they can be repeated with it.
 */
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <filesystem>
#include <random>

#include "client/host/startup/lua_binder.h"
#include "client/host/startup/visible_types.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/meta/type_catalog.h"
#include "platform/motion/tween_system.h"
#include "platform/script/script_client.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"

// Calls every member that scripts can reach, from Lua, with arguments that are missing, of the wrong type, extreme or
// destroyed. An error is fine; a crash or a hang is not.

namespace parlour {
namespace {

using namespace std::string_literals;

// Share n takes the types n, n + 8, n + 16 and so on.
constexpr int kShares = 8;
// Random attempts for each overload; a writable field gets half as many.
constexpr int kCallsPerForm = 24;

/// Lets this thread, and those that it starts, change files only inside the folder. False when the kernel cannot.
bool ConfineWritesTo(const std::string& folder) {
  // Rights named here are refused everywhere except beneath the folders added below. Reading is
  // not named, so it stays free.
  const landlock_ruleset_attr writes{LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                                     LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG};
  // On a kernel without Landlock this is -1, the later calls fail too, and the function returns
  // false.
  const auto rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &writes, sizeof writes, 0));
  for (const std::string& allowed : {folder, "/dev"s}) {
    // O_PATH gives a handle that only marks the place in the tree, which is enough for a rule.
    const landlock_path_beneath_attr beneath{writes.handled_access_fs, open(allowed.c_str(), O_PATH | O_CLOEXEC)};
    syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
    close(beneath.parent_fd);
  }
  // The kernel demands the no-new-privileges flag from an ordinary process before it accepts the
  // rules.
  const bool confined =
      prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
  // The confinement belongs to the thread and outlasts this descriptor.
  close(rules);
  return confined;
}

/// Whatever a call takes for a path lies in a scratch folder, and whatever it takes for an address leads to a loopback
/// server. It lasts for the process, as the confinement does.
struct Sandpit {
  Sandpit() {
    setenv("all_proxy", proxy.Url().c_str(), true);
    // These variables would override all_proxy or make exceptions to it.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"}) unsetenv(name);
    // Relative paths, such as the "a/b.c" of Text, now resolve inside the folder.
    std::filesystem::current_path(folder.Path());
  }

  const ScratchFolder folder;
  // Stands before the proxy because threads inherit the confinement only when they start after it.
  const bool confined = ConfineWritesTo(folder.Path());
  const RawServer proxy{[](const std::string&) { return RawServer::Response(200, "answer"); }};
};

const Sandpit& TheSandpit() {
  // Built at the first use and shared by the tests of the process.
  static const Sandpit sandpit;
  return sandpit;
}

// A base class, named before ScreenTest, so that the sandpit stands before the fixture creates its
// world.
struct InSandpit {
  const Sandpit& sandpit = TheSandpit();
};

class RegistryWalkTest : InSandpit, public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  RegistryWalkTest() : ScreenTest(32, 32) {
    Application::SetFolders(sandpit.folder.Path(), sandpit.folder.Path());
    const char* seed = std::getenv("PARLOUR_WALK_SEED");
    // Without the variable the seed is 0, so the C++ side makes the same choices in each run.
    _random.seed(seed ? std::atoi(seed) : 0);
    // Now and then an argument is destroyed once the script holds it.
    _call = Unbox<Ref<Function>>(Lua(R"(return function(class, name, ...)
      if math.random(8) == 1 then pcall(Engine.Object.DestroyNow, (select(math.random(select("#", ...) + 1), ...))) end
      return class[name](...)
    end)"));
    // By the order of Operator.
    _operate = Unbox<Ref<Function>>(Lua(R"(local operators = {
      function(a, key) return a[key] end, function(a, key, value) a[key] = value end, function(a) return #a end,
      function(a, ...) return a(...) end, function(a, b) return a + b end, function(a, b) return a - b end,
      function(a, b) return a * b end, function(a, b) return a / b end, function(a) return -a end,
      function(a, b) return a == b end }
      return function(which, ...)
        if math.random(8) == 1 then pcall(Engine.Object.DestroyNow, (select(math.random(select("#", ...)), ...))) end
        return operators[which + 1](...)
      end)"));
    _read = Unbox<Ref<Function>>(Lua("return function(holder, name) return holder[name] end"));
    _write = Unbox<Ref<Function>>(Lua("return function(holder, name, value) holder[name] = value end"));
    // One callback does nothing, one returns odd values, one raises, and one destroys the object
    // it is handed.
    _functions = Unbox<std::vector<Value>>(Lua(R"(return {
      function() end, function() return "odd", 1 end, function() error "from a callback" end,
      function(first) if pcall(function() return first.sceneObject end) then first.sceneObject:DestroyNow() end end })"));
    _misfits = Unbox<std::vector<Value>>(
        Lua("return { true, 0.5, 'a', {}, { 1, 'a', {} }, { x = 1 }, print, io.stdout, Engine.Color }"));
    // An empty value, added here because a nil at the end of the Lua list would be lost.
    _misfits.emplace_back();
  }

  /// With the members that it inherits, which may meet its own state.
  void Walk(const TypeInfo& type) {
    for (const Method& form : type.Own().constructors.overloads) Call(type, "New", form);
    for (const TypeInfo* level = &type; level; level = level->Base()) {
      // The bases that ScriptComponent shares with the type are left out here, or they would be
      // walked again for each component. They still get their turn when they are the type being
      // walked.
      const bool isGround = level != &type && TypeOf<ScriptComponent>().IsA(*level);
      for (const Field& field : level->Own().fields) {
        if (!isGround && (field.access & kScript)) Access(type, field);
      }
      for (const MethodGroup& group : level->Own().methods) {
        for (const Method& form : isGround ? std::span<const Method>() : group.overloads) Call(type, group.name, form);
      }
      for (size_t which = 0; which < kOperatorCount && !isGround; ++which) {
        for (const Method& form : level->Own().operators[which].overloads) Operate(type, which, form);
      }
    }
    // Clears away what the calls left in the scene, and undoes a changed time scale, before the
    // next type. The results in _seen stay.
    world.LoadScene("empty", [] {});
    GameTime::SetScale(1);
    _subjects.clear();
  }

  /// Makes callbacks of odd things, and calls what they make with odd arguments.
  void WalkCallbackFactories() {
    const auto make = Unbox<Ref<Function>>(
        Lua("return function(factory, callback, owner, ...) return factory(callback, owner)(...) end"));
    for (const std::string& path : LuaBinder::CallbackFactories()) {
      Log::Info("making {}", path);
      const Value factory = Lua("return " + path);
      for (int i = 0; i < kCallsPerForm; ++i) {
        std::vector<Value> arguments{factory, OneIn(4) ? Any(_misfits) : Any(_functions)};
        // Half of the time no owner is given, and then the first extra argument, if there is one,
        // takes its place.
        if (OneIn(2)) arguments.push_back(OneIn(2) ? Lua("return {}") : Any(_misfits));
        while (!OneIn(3)) arguments.push_back(Any(_misfits));
        Run(*make, arguments);
      }
    }
  }

 private:
  template <class T>
  T Any(const std::vector<T>& choices) {
    // The list must not be empty, as its size is the divisor.
    return choices[_random() % choices.size()];
  }
  bool OneIn(unsigned count) { return _random() % count == 0; }

  void Run(Function& function, const std::vector<Value>& arguments) {
    // An error raised by the call ends here, and only a result that came back is kept.
    ErrorOf([&] { Keep(function.Apply(arguments)); });
    // Now and then a frame passes, so that work left for later meets the odd state too.
    if (OneIn(8)) Step();
    // Odd calls are expected to log problems, so these are taken out and do not count against the
    // test.
    log.TakeProblems();
    log.TakeMessages();
  }

  void Call(const TypeInfo& type, std::string_view name, const Method& form) {
    // Logged before the calls, so that after a crash the last such line tells which member was
    // running.
    Log::Info("calling {}.{}", type.Name(), name);
    for (int i = 0; i < kCallsPerForm; ++i) {
      std::vector<Value> arguments{Box(type), Box(name)};
      if (!form.isStatic) arguments.push_back(Holder(type));
      for (const ValueType* parameter : form.signature.parameters) arguments.push_back(Argument(*parameter));
      while (form.isVariadic && !OneIn(3)) arguments.push_back(Any(_misfits));
      // The class and the name always stay. Of 4 values, 2 to 5 remain, so arguments can be
      // missing or one empty value can be added.
      if (OneIn(12)) arguments.resize(2 + _random() % arguments.size());
      Run(*_call, arguments);
    }
  }

  /// The type's own value comes first, so that Lua finds the operator on it.
  void Operate(const TypeInfo& type, size_t which, const Method& form) {
    Log::Info("applying {} of {}", form.isStatic ? "a static operator" : "an operator", type.Name());
    for (int i = 0; i < kCallsPerForm; ++i) {
      // Operators count from 0 here; the script adds 1 for its own list.
      std::vector<Value> arguments{Box(int(which))};
      if (!form.isStatic) arguments.push_back(Holder(type));
      for (const ValueType* parameter : form.signature.parameters) arguments.push_back(Argument(*parameter));
      // A static operator has all its operands among the parameters. Three times out of four the
      // first is replaced by a value of the type, behind the operator's number at index 0.
      if (form.isStatic && arguments.size() > 1 && !OneIn(4)) arguments[1] = Holder(type);
      while (form.isVariadic && !OneIn(3)) arguments.push_back(Any(_misfits));
      Run(*_operate, arguments);
    }
  }

  void Access(const TypeInfo& type, const Field& field) {
    Log::Info("accessing {}.{}", type.Name(), field.name);
    for (int i = 0; i < (field.IsScriptWritable() ? kCallsPerForm / 2 : 2); ++i) {
      // A static field is reached through the type, any other through an instance.
      const Value holder = field.get.isStatic ? Box(type) : Holder(type);
      // Written before it is read, so that the getter meets the odd value.
      if (field.IsScriptWritable())
        Run(*_write, {holder, Box(field.name), Argument(*field.set.signature.parameters[0])});
      Run(*_read, {holder, Box(field.name)});
    }
  }

  /// Mostly the same instance, so that odd values pile up in it.
  Value Holder(const TypeInfo& type) {
    // A type made of parts is a plain value, so it is built anew for each call and not kept as a
    // subject.
    if (!type.Parts().empty()) return Argument({ValueKind::Compound, Presence::Required, &type});
    Value& subject = _subjects[&type];
    // Filled when it holds no object, and otherwise replaced one time in forty.
    if (!subject.AsObject() || OneIn(40)) subject = Instance(type, 2);
    return subject;
  }

  /// What calls give back can serve as an argument later; the host of these very scripts must stay.
  void Keep(const Value& result) {
    Object* object = result.AsObject();
    const auto* component = Cast<Component>(object);
    const auto* owner = component ? &component->Owner() : Cast<SceneObject>(object);
    // Objects kept across scenes are left out, since a later call could destroy them. One object
    // is held per type, the latest.
    if (object && !(owner && owner->IsKeptAcrossScenes())) _seen[&object->Type()] = object;
  }

  SceneObject& NewObject() {
    // An earlier call may have destroyed the canvas, in which case a new one is spawned.
    SceneObject* canvas = SceneObject::Find("Canvas");
    SceneObject& object = SceneObject::Create("a", &(canvas ? *canvas : SpawnCanvas("")).GetTransform());
    SceneObject::Create("a", &object.MakeRectTransform()).MakeRectTransform();
    return object;
  }

  Value Instance(const TypeInfo& wanted, int depth) {
    std::vector<const TypeInfo*> kinds;
    // The wanted type and those derived from it, so that an abstract type can still be served by
    // another.
    std::ranges::copy_if(TypeCatalog::All(), std::back_inserter(kinds), [&](auto* kind) { return kind->IsA(wanted); });
    Value made;
    // The first attempt is for the wanted type itself, the next five for random kinds of it. A
    // constructor that raises just costs an attempt.
    for (int attempt = 0; attempt < 6 && !made.AsObject() && !kinds.empty(); ++attempt) {
      ErrorOf([&] { made = Make(attempt == 0 ? wanted : *Any(kinds), depth); });
    }
    // Earlier results step in when nothing could be made, and otherwise one time in four. The
    // draws depend on the order of _seen, so that order affects the calls that follow.
    for (const auto& [type, object] : _seen) {
      if (object && type->IsA(wanted) && (!made.AsObject() || OneIn(4))) made = Value(object);
    }
    return made;
  }

  Value Make(const TypeInfo& type, int depth) {
    if (&type == &TypeOf<SceneObject>()) return Box(NewObject());
    // A component cannot stand alone, so it gets an object of its own.
    if (type.IsA(TypeOf<Component>())) return Box(NewObject().AddComponent(type));
    const auto& forms = type.Own().constructors.overloads;
    // At depth 0 no constructor is called, which ends the recursion through constructors whose
    // parameters are objects themselves.
    if (forms.empty() || depth == 0) return Value(type.Create());
    const Method& form = forms[_random() % forms.size()];
    std::vector<Value> arguments;
    for (const ValueType* parameter : form.signature.parameters) {
      // Constructors get a modest 4 for a number, so that extreme values do not keep the object
      // from being made. The extremes come with the calls on it.
      const bool isNumber = parameter->kind == ValueKind::Integer || parameter->kind == ValueKind::Number;
      arguments.push_back(isNumber ? Box(4) : Fitting(*parameter, depth - 1));
    }
    return form.Call(nullptr, arguments);
  }

  // One argument in twelve ignores the parameter's type.
  Value Argument(const ValueType& type) { return OneIn(12) ? Any(_misfits) : Fitting(type, 2); }

  double Number() { return Any<double>({0, 1, 1, 0.5, 3, 100, -1, 1e-30, 3e38, -1e300, HUGE_VAL, std::nan("")}); }

  // The suffix s keeps the zero byte inside "a\0b", which a plain literal would end at. The name
  // "a" matches the objects of NewObject, so lookups by name can succeed.
  std::string Text() {
    // Outside the confinement, an empty folder name could become "/".
    return Any<std::string>({sandpit.confined ? "" : "b", "a", "a", "a/b.c", "1", "\xFF\xC0", "a\0b"s, "中<b>🀄\n%s{}",
                             std::string(5000, 'x')});
  }

  Value Fitting(const ValueType& type, int depth) {
    const auto list = [&] {
      const auto table = New<PlainTable>();
      // Between 0 and 4 entries. Without a key type they form a list; with one they are set by
      // key, except that an empty key puts its element into the list part.
      for (unsigned count = _random() % 5; count > 0; --count) {
        const Value key = type.key ? Fitting(*type.key, depth) : Value();
        key.IsNone() ? table->elements.push_back(Fitting(*type.element, depth))
                     : table->SetValue(key, Fitting(*type.element, depth));
      }
      return Value(Ref<Object>(table));
    };
    switch (type.kind) {
      case ValueKind::Any: return OneIn(2) ? Any(_misfits) : Box(Number());
      case ValueKind::Bool: return Box(OneIn(2));
      case ValueKind::Integer:
        // A quarter of the integers are the limits of the parameter's own type.
        return OneIn(4) ? (OneIn(2) ? Box(type.min) : Box(type.max)) : Box(Any<int>({0, 1, 1, 2, 3, 5, 17, -1}));
      case ValueKind::Number: return Box(Number());
      case ValueKind::Text:
      case ValueKind::Bytes: return Box(Text());
      case ValueKind::Type: return Box(TypeCatalog::All()[_random() % TypeCatalog::All().size()]);
      case ValueKind::Compound:
        return Value(Compound{type.type, {float(Number()), float(Number()), float(Number()), float(Number())}});
      case ValueKind::List:
      case ValueKind::Map: return list();
      case ValueKind::Object: break;
    }
    // Functions and tables need a value from Lua; other object types go through Instance.
    if (type.type == &TypeOf<Function>()) return Any(_functions);
    if (type.type == &TypeOf<Table>()) return Lua("return { 1, 'a', {} }");
    return Instance(*type.type, depth);
  }

  std::mt19937 _random;
  Ref<Function> _call, _operate, _read, _write;
  std::vector<Value> _functions, _misfits;
  // Lasts for one type: Walk empties it, so the next type starts with fresh subjects.
  std::map<const TypeInfo*, Value> _subjects;
  OrderedMap<const TypeInfo*, Ref<Object>> _seen;
  TweenSystem _tweens{world};
  Preferences _preferences{sandpit.folder / "preferences.json"};
};

TEST_P(RegistryWalkTest, NoCallCrashesOrHangs) {
  const auto types = VisibleTypes();
  for (size_t i = GetParam(); i < types.size(); i += kShares) Walk(*types[i]);
  // The factories belong to no type, so one share takes them all.
  if (GetParam() == 0) WalkCallbackFactories();
  // Quitting is part of the test: it happens while the odd objects are still there, and the
  // problems it logs are then taken.
  world.Quit();
  log.TakeProblems();
}

INSTANTIATE_TEST_SUITE_P(Share, RegistryWalkTest, testing::Range(0, kShares));

}  // namespace
}  // namespace parlour
