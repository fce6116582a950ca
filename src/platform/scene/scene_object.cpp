#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/meta/copier.h"
#include "platform/scene/describe_lookups.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

// Objects and components hold one reference to themselves from creation to destruction. That is what makes the plain
// pointers among them safe.

namespace parlour {
namespace {

void WalkScene(const SceneObject::Visitor& visit) {
  for (Transform* root : World::Current().Roots()) {
    if (!root->Owner().Walk(false, visit)) return;
  }
}

void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
  root.Walk(true, [&](SceneObject& object) { return visit(object), true; });
}

void DestroyOnFailure(SceneObject& object, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception&) {
    object.DestroyNow();
    throw;
  }
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject, EngineObject>& type) {
  type.Factory([](std::string name) -> SceneObject& { return Create(std::move(name)); }, Defaults("New Object"))
      .Names("name")
      .Property("active", &SceneObject::Active, &SceneObject::SetActive, kScript)
      .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer, kScript)
      .Property("transform", &SceneObject::GetTransform)
      .Method("SetActive", &SceneObject::SetActive)
      .Names("active")
      .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
      .Method("AddComponent", [](SceneObject& self, const TypeInfo& kind) { return &self.AddComponent(kind); })
      .Names("kind")
      .Method("Instantiate", [](SceneObject& self, Ref<Transform> parent) { return &self.Instantiate(parent.Get()); })
      .Names("parent")
      .Static("Find", &Find)
      .Names("path")
      .Static("FindComponent", [](const TypeInfo& kind) { return FindComponent(kind); })
      .Names("kind")
      .Static("FindComponents", &FindComponents)
      .Names("kind");
  DescribeLookups(type);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) { return Make(std::move(name), parent, true); }

SceneObject& SceneObject::CreateTemplate(std::string name, Transform* parent) {
  return Make(std::move(name), parent, false);
}

SceneObject& SceneObject::Make(std::string name, Transform* parent, bool inScene) {
  const Ref<SceneObject> object(new SceneObject);
  const Ref<RectTransform> transform(new RectTransform);
  object->SetName(std::move(name));
  object->_inScene = inScene;
  transform->_owner = object.Get();
  object->_transform = transform.Get();
  transform->CheckNewParent(parent);

  object->GetAnchor().Retain();
  object->Adopt(*transform);
  transform->Link(parent);
  object->RefreshActivity();
  return *object;
}

void SceneObject::EnterScene(Transform* parent) {
  if (_inScene || _transform->Parent()) throw Error("\"{}\" is not the root of a template", Name());
  MoveToScene();
  _transform->SetParent(parent, false);
  RefreshActivity();
}

void SceneObject::MoveToScene() {
  _transform->Unlink();
  ForEachInTree(*this, [](SceneObject& object) { object._inScene = true; });
  _transform->Link(nullptr);
}

Component& SceneObject::CopyInto(Component& original, Transform* parent) {
  const NestingGuard nesting;
  Component& counterpart = CopyAsTemplate(original);
  DestroyOnFailure(counterpart.Owner(), [&] { counterpart.Owner().EnterScene(parent); });
  return counterpart;
}

Component& SceneObject::CopyAsTemplate(Component& original) {
  if (original.IsDestroyed()) ThrowMissingObject();
  Copier copier;
  SceneObject& copy = original.Owner().CopyTree(nullptr, copier);
  const auto& siblings = original.Owner()._components;
  Component& counterpart = *copy._components[std::ranges::find(siblings, &original) - siblings.begin()];
  DestroyOnFailure(copy, [&] { copier.Fill(); });
  return counterpart;
}

SceneObject& SceneObject::CopyTree(Transform* parent, Copier& copier) {
  SceneObject& copy = CreateTemplate(Name(), parent);
  copy._layer = _layer;
  copy._active = _active;
  copier.Pair(*this, copy);
  if (_transform->AsRect()) copy.MakeRectTransform();
  copier.Pair(*_transform, *copy._transform);
  for (Component* component : Components().subspan(1)) copier.Pair(*component, copy.AddComponent(component->Type()));
  for (Transform* child : _transform->Children()) child->Owner().CopyTree(copy._transform, copier);
  return copy;
}

void SceneObject::InstantiateAsScene() {
  SceneObject& holder = CopyAsTemplate(*_transform).Owner();
  std::vector<Component*> affected;
  for (Transform* root : std::vector(holder._transform->_children)) {
    root->Owner().MoveToScene();
    root->Owner().SpreadActivity(affected);
  }
  holder.DestroyNow();
  for (Component* component : affected) component->Sync();
}

SceneObject* SceneObject::Find(std::string_view path) {
  const bool fromTop = path.starts_with('/');
  path.remove_prefix(fromTop);
  const std::string_view first = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));

  SceneObject* found = nullptr;
  WalkScene([&](SceneObject& object) {
    if (object.Name() != first || (fromTop && object._transform->Parent())) return true;
    const Transform* end = object._transform->Find(rest);
    if (end && end->Owner()._activeInHierarchy) found = &end->Owner();
    return !found;
  });
  return found;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
  SceneObject* found = nullptr;
  Walk(true, [&](SceneObject& object) { return !(found = object.Name() == name ? &object : nullptr); });
  return found;
}

Component* SceneObject::FindComponent(const TypeInfo& kind) {
  Component* found = nullptr;
  WalkScene([&](SceneObject& object) { return !(found = object.GetComponent(kind)); });
  return found;
}

std::vector<Component*> SceneObject::FindComponents(const TypeInfo& kind) {
  std::vector<Component*> all;
  for (Transform* root : World::Current().Roots()) {
    std::ranges::copy(root->Owner().GetComponentsInChildren(kind), std::back_inserter(all));
  }
  return all;
}

void SceneObject::SetActive(bool active) {
  if (_active == active) return;
  const NestingGuard nesting;
  _active = active;
  Transform::StructureChanged();
  if (Transform* parent = _transform->Parent()) parent->Notify(&Component::OnChildrenChanged);
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Sync();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const Transform* parent = _transform->Parent();
  const bool active = _active && (parent ? parent->Owner()._activeInHierarchy : _inScene) && !IsDestroyed();
  if (std::exchange(_activeInHierarchy, active) == active) return;
  affected.insert(affected.end(), _components.begin() + 1, _components.end());
  for (Transform* child : _transform->Children()) child->Owner().SpreadActivity(affected);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw Error("a layer must be from 0 to {}", Layers::kCount - 1);
  if (std::exchange(_layer, layer) != layer) Transform::StructureChanged();
}

RectTransform& SceneObject::GetRectTransform() const {
  if (!_transform->AsRect()) throw Error("\"{}\" has no rectangle transform", Name());
  return *_transform;
}

RectTransform& SceneObject::MakeRectTransform() {
  _transform->BecomeRect();
  return *_transform;
}

Component& SceneObject::AddComponent(const TypeInfo& kind) {
  if (&kind == &TypeOf<RectTransform>()) return MakeRectTransform();
  if (&kind == &TypeOf<Transform>()) return *_transform;
  if (!kind.IsA(TypeOf<Component>())) throw Error("{} is not a component", kind.Name());
  return Attach(static_cast<Component&>(*kind.Create()));
}

void SceneObject::Adopt(Component& component) {
  component._owner = this;
  component.GetAnchor().Retain();
  _components.push_back(&component);
  Transform::StructureChanged();
}

Component& SceneObject::Attach(Component& component) {
  if (IsEnding()) throw Error("\"{}\" is being destroyed", Name());
  const NestingGuard nesting;
  if (component.NeedsRectTransform()) MakeRectTransform();
  Adopt(component);
  component.Sync();
  return component;
}

Component* SceneObject::GetComponent(const TypeInfo& kind) const {
  const auto found = std::ranges::find_if(_components, [&](Component* each) { return each->Type().IsA(kind); });
  return found == _components.end() ? nullptr : *found;
}

std::vector<Component*> SceneObject::GetComponents(const TypeInfo& kind) const {
  std::vector<Component*> all = _components;
  std::erase_if(all, [&](Component* each) { return !each->Type().IsA(kind); });
  return all;
}

Component* SceneObject::GetComponentInChildren(const TypeInfo& kind, bool includeInactive) {
  Component* found = nullptr;
  Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent(kind)); });
  return found;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const TypeInfo& kind, bool includeInactive) {
  std::vector<Component*> all;
  Walk(includeInactive, [&](SceneObject& object) {
    std::ranges::copy_if(object._components, std::back_inserter(all),
                         [&](auto* each) { return each->Type().IsA(kind); });
    return true;
  });
  return all;
}

Component* SceneObject::GetComponentInParent(const TypeInfo& kind, bool includeInactive) {
  Component* found = nullptr;
  WalkUp(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent(kind)); });
  return found;
}

bool SceneObject::Walk(bool includeInactive, const Visitor& visit) {
  if (!includeInactive && !_activeInHierarchy) return true;
  return visit(*this) && std::ranges::all_of(_transform->Children(), [&](Transform* child) {
           return child->Owner().Walk(includeInactive, visit);
         });
}

void SceneObject::WalkUp(bool includeInactive, const Visitor& visit) {
  for (Transform* at = _transform; at; at = at->Parent()) {
    if ((includeInactive || at->Owner()._activeInHierarchy) && !visit(at->Owner())) return;
  }
}

void SceneObject::DestroyComponent(Component& component) {
  if (component._ending) return;
  const NestingGuard nesting;
  component._ending = true;
  component.Sync();
  component.End();
  if (component.IsDestroyed()) return;
  std::erase(_components, &component);
  Transform::StructureChanged();
  component.Retire();
  component.GetAnchor().Release();
}

void SceneObject::DestroyNow() {
  if (IsEnding()) return;
  const NestingGuard nesting;
  const std::vector<Component*> components = GetComponentsInChildren(TypeOf<Component>(), true);
  for (Component* component : components) component->_ending = true;
  for (Component* component : components) component->Sync();
  for (Component* component : components) component->End();
  // One of those steps may have destroyed an ancestor, and with it all of this.
  if (IsDestroyed()) return;

  _transform->Unlink();
  ForEachInTree(*this, [](SceneObject& object) {
    for (Component* component : object._components) {
      component->Retire();
      component->GetAnchor().Release();
    }
    object._activeInHierarchy = false;
    object.Retire();
    object.GetAnchor().Release();
  });
}

}  // namespace parlour
