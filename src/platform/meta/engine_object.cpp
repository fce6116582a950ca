/*
 * Delays destruction: Destroy only queues a Ref, and DestroyPending later calls DestroyNow on what
 * was queued.
 */
#include "platform/meta/engine_object.h"

#include "base/log.h"

namespace parlour {
namespace {

std::vector<Ref<EngineObject>> pending;

}  // namespace

void EngineObject::Describe(TypeBuilder<EngineObject, Object>& type) {
  type.Property("name", &EngineObject::Name, &EngineObject::SetName, kScript)
      .Method("Destroy", &EngineObject::Destroy)
      .Method("DestroyNow", &EngineObject::DestroyNow)
      .Static("IsAlive", [](Object* object) { return object != nullptr; })
      .Names("object");
}

std::string EngineObject::ToString() const { return fmt::format("{} ({})", Name(), Type().Name()); }

void EngineObject::Destroy() { pending.emplace_back(this); }

void EngineObject::DestroyPending() {
  // Destroying one object may queue others. Each round takes the whole queue away before walking
  // it, so new entries cannot disturb the loop and are handled in the next round.
  while (!pending.empty()) {
    for (const Ref<EngineObject>& object : std::exchange(pending, {})) {
      if (object) Guarded([&] { object->DestroyNow(); });
    }
  }
}

}  // namespace parlour
