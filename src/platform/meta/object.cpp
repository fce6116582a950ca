#include "platform/meta/object.h"

#include <mutex>
#include <vector>

#include "base/error.h"
#include "platform/meta/describe.h"

namespace parlour {
namespace {

/// The anchors that await Collect. Each entry owns one reference.
struct Graveyard {
  std::mutex mutex;
  std::vector<Anchor*> anchors;

  // Never destroyed: statics release their references at exit.
  static Graveyard& Get() {
    static auto& graveyard = *new Graveyard;
    return graveyard;
  }

  void Add(Anchor* anchor) {
    const std::lock_guard lock(mutex);
    anchors.push_back(anchor);
  }

  std::vector<Anchor*> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(anchors, {});
  }
};

std::atomic<size_t> objectCount = 0;

void Bury(Anchor* anchor) {
  if (!anchor->alive) delete anchor->object;
  if (anchor->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  if (anchor->object) {
    delete anchor->object;
  } else {
    delete anchor;
  }
}

}  // namespace

// The last reference is handed to the graveyard instead of being dropped, so the count never rests at zero and a plain
// pointer can be turned into a Ref again until the frame ends.
void Anchor::Release() {
  int count = references.load(std::memory_order_relaxed);
  while (count > 1) {
    if (references.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel)) return;
  }
  Graveyard::Get().Add(this);
}

void Object::Describe(TypeBuilder<Object>& type) {
  type.Method("ToString", &Object::ToString).Method("GetType", &Object::Type);
}

const TypeInfo& Object::Type() const { return TypeOf<Object>(); }

Object::Object() : _anchor(new Anchor{this}) { ++objectCount; }

Object::~Object() {
  --objectCount;
  _anchor->alive = false;
  _anchor->object = nullptr;
  if (_anchor->references == 0) delete _anchor;
}

std::string Object::ToString() const { return std::string(Type().Name()); }

void Object::Retire() {
  if (!_anchor->alive.exchange(false)) return;
  _anchor->Retain();
  Graveyard::Get().Add(_anchor);
}

void Object::Collect() {
  for (std::vector<Anchor*> anchors; !(anchors = Graveyard::Get().Take()).empty();) {
    for (Anchor* anchor : anchors) Bury(anchor);
  }
}

size_t Object::Count() { return objectCount; }

void ThrowMissingObject() { throw Error("an object that is needed is missing or has been destroyed"); }

}  // namespace parlour
