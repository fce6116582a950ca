#include "platform/scene/behaviour.h"

#include "base/log.h"

namespace parlour {

void Behaviour::Describe(TypeBuilder<Behaviour, Component>& type) {
  type.Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled, kSaved | kScript)
      .Property("isLive", &Behaviour::IsLive);
}

void Behaviour::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _awake) Sync();
}

// Each step is taken by comparing what is with what should be, so whatever a step changes, nested calls and the
// callers above them agree on what is left to do.
void Behaviour::Sync() {
  const auto isActive = [this] { return Owner().ActiveInHierarchy() && !IsEnding(); };
  if (isActive() && !std::exchange(_awake, true)) Run(&Behaviour::Wake);

  const bool live = _enabled && isActive();
  if (std::exchange(_live, live) == live) return;
  LivenessChanged();
  Run(live ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::End() {
  if (_awake && !std::exchange(_ended, true)) Run(&Behaviour::OnDestroy);
}

void Behaviour::Run(void (Behaviour::*step)()) {
  Guarded([&] { (this->*step)(); });
}

}  // namespace parlour
