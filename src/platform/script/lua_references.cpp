#include "platform/script/lua_references.h"

#include "base/log.h"
#include "platform/script/lua_bridge.h"

namespace parlour {
namespace {

template <class Interface>
class ReferenceAs : public Interface, public LuaReference {
 public:
  ReferenceAs(std::weak_ptr<LuaBridge> bridge, Identity key, int place) : LuaReference(std::move(bridge), key, place) {}

  Object& AsObject() override { return *this; }
  void Cut() override { this->Retire(); }

 protected:
  LuaBridge& Bridge() const {
    if (!IsMainThread()) throw Error("scripts run on the main thread only");
    if (this->IsDestroyed()) throw Error("the script's value has been released");
    return *_bridge.lock();
  }

  /// Runs `work` with the value at index 1.
  template <class Work>
  void With(Work work) const {
    LuaBridge& bridge = Bridge();
    bridge.Protect([&](lua_State* lua) {
      lua_rawgeti(lua, LUA_REGISTRYINDEX, Place());
      work(bridge, lua);
    });
  }
};

class LuaFunction final : public ReferenceAs<Function> {
 public:
  using ReferenceAs::ReferenceAs;

  Value Apply(std::span<const Value> arguments) override {
    Value result;
    With([&](LuaBridge& bridge, lua_State* lua) { result = bridge.Call(lua, arguments); });
    return result;
  }
};

class LuaTable final : public ReferenceAs<Table> {
 public:
  using ReferenceAs::ReferenceAs;

  Value GetValue(const Value& key) const override {
    Value value;
    With([&](LuaBridge& bridge, lua_State* lua) {
      bridge.Push(lua, key);
      lua_gettable(lua, 1);
      value = bridge.Read(lua, 2);
    });
    return value;
  }

  void SetValue(const Value& key, const Value& value) override {
    With([&](LuaBridge& bridge, lua_State* lua) {
      bridge.Push(lua, key);
      bridge.Push(lua, value);
      lua_settable(lua, 1);
    });
  }

  std::vector<Value> Elements() const override {
    // With holes a table's length can be far beyond what it holds.
    constexpr size_t kMaxLength = 1 << 24;
    std::vector<Value> elements;
    With([&](LuaBridge& bridge, lua_State* lua) {
      const size_t length = lua_objlen(lua, 1);
      if (length > kMaxLength) throw Error("a table of length {} is too long", length);
      elements.reserve(length);
      for (int index = 1; elements.size() < length; ++index, lua_pop(lua, 1)) {
        lua_rawgeti(lua, 1, index);
        elements.push_back(bridge.Read(lua, 2));
      }
    });
    return elements;
  }

  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    With([&](LuaBridge& bridge, lua_State* lua) {
      for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) {
        entries.emplace_back(bridge.Read(lua, 2), bridge.Read(lua, 3));
      }
    });
    return entries;
  }
};

}  // namespace

LuaReference& LuaReference::Create(std::weak_ptr<LuaBridge> bridge, Identity key, int place) {
  if (key.first == LUA_TFUNCTION) return *New<LuaFunction>(std::move(bridge), key, place);
  if (key.first == LUA_TTABLE) return *New<LuaTable>(std::move(bridge), key, place);
  return *New<ReferenceAs<Object>>(std::move(bridge), key, place);
}

LuaReference::~LuaReference() {
  if (const auto bridge = _bridge.lock()) bridge->Forget(*this);
}

}  // namespace parlour
