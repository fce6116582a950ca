/*
 * Passes a component's transform, name and destruction on to the scene object that owns it, so
 * SetName renames that object. _owner is still null during construction, so constructors must not
 * call these.
 */
#include "platform/scene/component.h"

#include "platform/scene/describe_lookups.h"

namespace parlour {

void Component::Describe(TypeBuilder<Component, EngineObject>& type) {
  type.Property("sceneObject", &Component::Owner).Property("transform", &Component::GetTransform);
  DescribeLookups(type);
}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
RectTransform& Component::GetRectTransform() const { return _owner->GetRectTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }
void Component::SetName(std::string name) { _owner->SetName(std::move(name)); }
void Component::DestroyNow() { _owner->DestroyComponent(*this); }

}  // namespace parlour
