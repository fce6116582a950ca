#include "client/ui/component_util.h"

#include "client/ui/shortcut_extensions.h"
#include "platform/meta/type_catalog.h"

namespace parlour {
namespace {

Transform* TransformOf(SceneObject* object) { return object ? &object->GetTransform() : nullptr; }

}  // namespace

void ComponentUtil::Describe(TypeBuilder<ComponentUtil>& type) {
  type.Static("GetClassType", &GetClassType)
      .Names("className")
      .Static("GetComponent", &GetComponent)
      .Names("object, kind")
      .Static("AddComponent", &AddComponent)
      .Names("object, kind")
      .Static("GetComponents", &GetComponents)
      .Names("object, kind")
      .Static("GetComponentsInChildren", &GetComponentsInChildren)
      .Names("object, kind")
      .Static("GetComponentInChildren", &GetComponentInChildren)
      .Names("object, kind")
      .Static("GetComponentWithPath", &GetComponentWithPath)
      .Names("object, path, kind")
      .Static("GetComponentWithSimple", &GetComponentWithSimple)
      .Names("object, name, kind")
      .Static("Find", &Find)
      .Names("object, path")
      .Static("Refer", &Refer)
      .Names("root, name")
      .Static("InstantiateLocal", &InstantiateLocal, Defaults(Vector3(0)))
      .Names("original, parent, position")
      .Static("InstantiateLocal",
              [](SceneObject& original, Vector3 position) { return &InstantiateLocal(original, nullptr, position); })
      .Names("original, position")
      .Static("InstantiateGlobal", &InstantiateGlobal)
      .Names("original, parent")
      .Static("SetParent", &SetParent)
      .Names("child, parent")
      .Static("SetLayer", &SetLayer)
      .Names("transform, layer, includeChildren")
      .Static("SafeSetActive", &SafeSetActive)
      .Names("object, active")
      .Static("GetAllChild", &GetAllChild)
      .Names("object")
      .Static("GetAllChildAndCallback", &GetAllChildAndCallback)
      .Names("parent, callback");
}

const TypeInfo* ComponentUtil::GetClassType(std::string_view className) { return TypeCatalog::Find(className); }

Component* ComponentUtil::GetComponent(SceneObject* object, const TypeInfo* kind) {
  return object && kind ? object->GetComponent(*kind) : nullptr;
}

Component* ComponentUtil::AddComponent(SceneObject& object, const TypeInfo* kind) {
  return kind ? &ShortcutExtensions::AddUniqueComponent(object, *kind) : nullptr;
}

ComponentUtil::Components ComponentUtil::GetComponents(SceneObject* object, const TypeInfo* kind) {
  return object && kind ? object->GetComponents(*kind) : Components();
}

ComponentUtil::Components ComponentUtil::GetComponentsInChildren(SceneObject* object, const TypeInfo* kind) {
  return object && kind ? object->GetComponentsInChildren(*kind) : Components();
}

Component* ComponentUtil::GetComponentInChildren(SceneObject* object, const TypeInfo* kind) {
  return object && kind ? object->GetComponentInChildren(*kind) : nullptr;
}

Component* ComponentUtil::GetComponentWithPath(SceneObject& object, std::string_view path, const TypeInfo* kind) {
  return GetComponent(Find(object, path), kind);
}

Component* ComponentUtil::GetComponentWithSimple(SceneObject& object, const OptionalText& name, const TypeInfo* kind) {
  return GetComponent(FindObject(object, name), kind);
}

SceneObject* ComponentUtil::Find(SceneObject& object, std::string_view path) {
  const Transform* found = object.GetTransform().Find(path);
  return found ? &found->Owner() : nullptr;
}

SceneObject& ComponentUtil::InstantiateLocal(SceneObject& original, SceneObject* parent, Vector3 position) {
  if (glm::length(position) < kVectorTolerance) position = original.GetTransform().LocalPosition();
  SceneObject& copy = original.Instantiate(TransformOf(parent));
  copy.GetTransform().SetLocalPosition(position);
  return copy;
}

SceneObject& ComponentUtil::InstantiateGlobal(SceneObject& original, SceneObject* parent) {
  const Vector3 position = original.GetTransform().Position();
  const Quaternion rotation = original.GetTransform().Rotation();
  SceneObject& copy = original.Instantiate(TransformOf(parent));
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  return copy;
}

void ComponentUtil::SetParent(SceneObject& child, SceneObject& parent) {
  Transform& transform = child.GetTransform();
  // A rectangle would otherwise keep its anchored position instead.
  const Vector3 position = transform.LocalPosition();
  transform.SetParent(&parent.GetTransform(), false);
  transform.SetLocalPosition(position);
}

void ComponentUtil::SetLayer(Transform& transform, int layer, bool includeChildren) {
  transform.Owner().Walk(true, [&](SceneObject& object) {
    object.SetLayer(layer);
    return includeChildren;
  });
}

void ComponentUtil::SafeSetActive(SceneObject& object, bool active) {
  if (object.Active() != active) object.SetActive(active);
}

std::vector<Transform*> ComponentUtil::GetAllChild(SceneObject& object) {
  const auto children = object.GetTransform().Children();
  return {children.begin(), children.end()};
}

void ComponentUtil::GetAllChildAndCallback(SceneObject& parent, Function& callback) {
  const std::vector<Transform*> children = GetAllChild(parent);
  for (size_t i = 0; i < children.size() && !callback.IsDestroyed(); ++i) {
    if (!children[i]->IsDestroyed()) callback.Call(i, children[i]->Owner());
  }
}

}  // namespace parlour
