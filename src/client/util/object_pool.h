#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/meta/object.h"

namespace parlour::Utility {

/// Reuses objects, the one that has rested longest first. It does not reset them.
template <class T>
class ObjectPool {
 public:
  T& Spawn() {
    if (_unused.empty()) return *_using.emplace_back(New<T>());
    _using.push_back(std::move(_unused.front()));
    _unused.pop_front();
    return *_using.back();
  }

  bool Recycle(T& object) {
    const auto found = std::find(_using.begin(), _using.end(), &object);
    if (found != _using.end()) _using.erase(found);
    _unused.emplace_back(&object);
    return true;
  }

  const std::vector<Ref<T>>& usingObjects() const { return _using; }

 private:
  std::vector<Ref<T>> _using;
  std::deque<Ref<T>> _unused;
};

}  // namespace parlour::Utility
