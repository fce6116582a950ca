#include <lua.hpp>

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

/// Gives a function that evaluates the expression kCalls times and returns how many kilobytes Lua allocated meanwhile.
std::string LoopOver(std::string_view expression) {
  return fmt::format(R"(
    local subject = ...
    return function()
      local before, sum = collectgarbage "count", 0
      for i = 1, {} do sum = sum + {} end
      return collectgarbage "count" - before
    end)",
                     kCalls, expression);
}

void BareLuaCall(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  luaL_loadstring(lua, LoopOver("subject(i)").c_str());
  lua_pushcfunction(lua, [](lua_State* lua) {
    static double total = 0;
    lua_pushnumber(lua, total += luaL_checknumber(lua, 1));
    return 1;
  });
  lua_call(lua, 1, 1);
  for (auto _ : state) {
    lua_pushvalue(lua, 1);
    lua_call(lua, 0, 0);
  }
  lua_close(lua);
}
BENCHMARK(BareLuaCall);

void Bound(benchmark::State& state, std::string_view expression) {
  const auto scripts = New<ScriptState>(ScriptFileLoader::Instance());
  const auto loop = Unbox<Ref<Function>>(scripts->RunText(LoopOver(expression), "loop", Box(New<Counter>())));
  for (int i = 0; i < 10; ++i) loop->Call();

  const size_t allocations = AllocationCount();
  const auto kilobytes = Unbox<double>(loop->Call());
  const double allocated = static_cast<double>(AllocationCount() - allocations) + kilobytes;
  for (auto _ : state) loop->Call();
  state.counters["allocated"] = allocated;
  scripts->Close();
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
