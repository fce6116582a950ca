/*
 * Calls one step on its components by index, while each component remembers its place. Leaving
 * blanks the place instead of shifting the others, so a run under way stays in step until
 * CloseGaps.
 */
#include "platform/scene/step_list.h"

#include "base/log.h"

namespace parlour {

void StepList::SetListed(ScriptComponent& component, bool listed) {
  int& place = PlaceOf(component);
  if (listed == (place != ScriptComponent::kUnlisted)) return;
  if (listed) {
    place = static_cast<int>(_components.size());
    _components.push_back(&component);
  } else {
    _components[std::exchange(place, ScriptComponent::kUnlisted)] = nullptr;
    ++_gaps;
  }
}

void StepList::Run() {
  // The count is fixed beforehand and the vector indexed afresh each turn, because a step may
  // append and so reallocate it.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    if (ScriptComponent* component = _components[i]) Guarded([&] { Take(*component); });
  }
  if (_gaps > 0) CloseGaps();
}

void StepList::Take(ScriptComponent& component) const {
  switch (_step) {
    case FrameStep::Start: return component.RunStart();
    case FrameStep::FixedUpdate: return component.FixedUpdate();
    case FrameStep::Update: return component.Update();
    case FrameStep::LateUpdate: return component.LateUpdate();
  }
}

void StepList::CloseGaps() {
  std::erase(_components, nullptr);
  // From [A, null, C], C moves from place 2 to 1.
  for (int place = 0; ScriptComponent * component : _components) PlaceOf(*component) = place++;
  _gaps = 0;
}

}  // namespace parlour
