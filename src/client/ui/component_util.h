#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

/// Finds, adds and copies components and scene objects for the scripts. They give a class as its table or by its full
/// name; a name that is unknown counts as no class, for which the look-ups give none.
class ComponentUtil {
  PARLOUR_STATIC_CLASS(ComponentUtil, "ComponentUtil");

  using Components = std::optional<std::vector<Component*>>;

  static const TypeInfo* GetClassType(std::string_view className);
  static Component* GetComponent(SceneObject* object, const TypeInfo* kind);
  /// The one that it has, or else a new one.
  static Component* AddComponent(SceneObject& object, const TypeInfo* kind);
  static Components GetComponents(SceneObject* object, const TypeInfo* kind);
  // These two pass over inactive objects.
  static Components GetComponentsInChildren(SceneObject* object, const TypeInfo* kind);
  static Component* GetComponentInChildren(SceneObject* object, const TypeInfo* kind);
  static Component* GetComponentWithPath(SceneObject& object, std::string_view path, const TypeInfo* kind);
  static Component* GetComponentWithSimple(SceneObject& object, const OptionalText& name, const TypeInfo* kind);

  static SceneObject* Find(SceneObject& object, std::string_view path);
  /// The first object of exactly that name among the root and its descendants, depth first, inactive ones included.
  static SceneObject* Refer(SceneObject& root, const OptionalText& name) {
    return name ? root.FindInTree(*name) : nullptr;
  }
  static SceneObject* FindObject(SceneObject& root, const OptionalText& name) { return Refer(root, name); }

  /// A copy with the original's local placement; at `position` unless that is the origin.
  static SceneObject& InstantiateLocal(SceneObject& original, SceneObject* parent = nullptr,
                                       Vector3 position = Vector3(0));
  /// A copy with the original's world position, world rotation and local scale.
  static SceneObject& InstantiateGlobal(SceneObject& original, SceneObject* parent);
  /// The child keeps its local placement.
  static void SetParent(SceneObject& child, SceneObject& parent);
  static void SetLayer(Transform& transform, int layer, bool includeChildren);
  static void SafeSetActive(SceneObject& object, bool active);

  static std::vector<Transform*> GetAllChild(SceneObject& object);
  /// Calls with the index, from 0, and the child.
  static void GetAllChildAndCallback(SceneObject& parent, Function& callback);
};

}  // namespace parlour
