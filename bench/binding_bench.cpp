#include <lua.hpp>

#include <array>
#include <vector>

#include "figures.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/script_state.h"

namespace parlour {
namespace {

constexpr int kCalls = 10'000;

class Counter final : public Object {
  PARLOUR_CLASS(Counter, Object, "Counter") {
    type.Field("total", &Counter::total, kScript).Method("Add", &Counter::Add);
  }

  double Add(double amount) { return total += amount; }
  double total = 0;
};

/// A call this short takes a fifth longer or shorter with where its objects happen to lie: moving them by one small
/// allocation is enough. Each figure is therefore the mean over states whose heaps differ by that many allocations.
constexpr std::array kPaddings{0, 1, 3, 7, 15};

/// Gives a function that evaluates the expression kCalls times and returns how many kilobytes Lua allocated meanwhile.
/// Lua allocates `padding` small tables first.
std::string LoopOver(std::string_view expression, int padding) {
  return fmt::format(R"(
    local subject = ...
    local padding = {{}}
    for i = 1, {} do padding[i] = {{}} end
    return function()
      local before, sum = collectgarbage "count", 0
      for i = 1, {} do sum = sum + {} end
      return collectgarbage "count" - before
    end)",
                     padding, kCalls, expression);
}

void BareLuaCall(benchmark::State& state) {
  std::vector<lua_State*> states;
  for (const int padding : kPaddings) {
    lua_State* lua = states.emplace_back(luaL_newstate());
    luaL_openlibs(lua);
    luaL_loadstring(lua, LoopOver("subject(i)", padding).c_str());
    lua_pushcfunction(lua, [](lua_State* lua) {
      static double total = 0;
      lua_pushnumber(lua, total += luaL_checknumber(lua, 1));
      return 1;
    });
    lua_call(lua, 1, 1);
  }
  for (size_t turn = 0; auto _ : state) {
    lua_State* lua = states[turn++ % states.size()];
    lua_pushvalue(lua, 1);
    lua_call(lua, 0, 0);
  }
  for (lua_State* lua : states) lua_close(lua);
}
BENCHMARK(BareLuaCall);

void Bound(benchmark::State& state, std::string_view expression) {
  std::vector<Ref<ScriptState>> states;
  std::vector<Ref<Function>> loops;
  for (const int padding : kPaddings) {
    const Ref scripts = states.emplace_back(New<ScriptState>(ScriptFileLoader::Instance()));
    loops.push_back(Unbox<Ref<Function>>(scripts->RunText(LoopOver(expression, padding), "loop", Box(New<Counter>()))));
    for (int i = 0; i < 10; ++i) loops.back()->Call();
  }

  const size_t allocations = AllocationCount();
  const auto kilobytes = Unbox<double>(loops.front()->Call());
  const double allocated = static_cast<double>(AllocationCount() - allocations) + kilobytes;
  for (size_t turn = 0; auto _ : state) loops[turn++ % loops.size()]->Call();
  state.counters["allocated"] = allocated;
  loops.clear();
  for (const Ref<ScriptState>& scripts : states) scripts->Close();
  Object::Collect();
}
BENCHMARK_CAPTURE(Bound, method, "subject:Add(i)");
BENCHMARK_CAPTURE(Bound, field, "subject.total");

const Figure kFigures[] = {
    {"a bound method call, to a bare Lua C function", "Bound/method", 2.5, "BareLuaCall"},
    {"a field read, to a bare Lua C function", "Bound/field", 3, "BareLuaCall"},
    {"allocations in 10,000 method calls", "Bound/method:allocated", 0},
    {"allocations in 10,000 field reads", "Bound/field:allocated", 0},
};

}  // namespace
}  // namespace parlour
