#pragma once

#include <memory>

#include "platform/meta/object.h"

namespace parlour {

class LuaBridge;

/// The side that every host object standing for a Lua value has: a Function, a Table, or a bare Object for any other
/// value. It keeps the value from being collected.
class LuaReference {
 public:
  /// The Lua type and the address of the value.
  using Identity = std::pair<int, const void*>;

  /// Takes over `place` in the Lua registry. The object ends with the frame unless a Ref is taken.
  static LuaReference& Create(std::weak_ptr<LuaBridge> bridge, Identity key, int place);

  virtual Object& AsObject() = 0;
  /// Destroys the object.
  virtual void Cut() = 0;

  int Place() const { return _place; }
  const Identity& Key() const { return _key; }
  bool BelongsTo(const LuaBridge& bridge) const { return _bridge.lock().get() == &bridge; }

 protected:
  LuaReference(std::weak_ptr<LuaBridge> bridge, Identity key, int place)
      : _bridge(std::move(bridge)), _key(key), _place(place) {}
  ~LuaReference();

  std::weak_ptr<LuaBridge> _bridge;

 private:
  Identity _key;
  int _place;
};

}  // namespace parlour
