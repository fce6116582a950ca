#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(Component& component) { return component.Owner(); }

/// The component look-ups, which scripts have on scene objects and on components alike.
template <class T>
void DescribeLookups(TypeBuilder<T, EngineObject>& type) {
  type.Method("GetComponent", [](T& self, const TypeInfo& kind) { return ObjectOf(self).GetComponent(kind); })
      .Names("kind")
      .Method("GetComponents", [](T& self, const TypeInfo& kind) { return ObjectOf(self).GetComponents(kind); })
      .Names("kind")
      .Method(
          "GetComponentInChildren",
          [](T& self, const TypeInfo& kind, bool all) { return ObjectOf(self).GetComponentInChildren(kind, all); },
          Defaults(false))
      .Names("kind, includeInactive")
      .Method(
          "GetComponentsInChildren",
          [](T& self, const TypeInfo& kind, bool all) { return ObjectOf(self).GetComponentsInChildren(kind, all); },
          Defaults(false))
      .Names("kind, includeInactive")
      .Method(
          "GetComponentInParent",
          [](T& self, const TypeInfo& kind, bool all) { return ObjectOf(self).GetComponentInParent(kind, all); },
          Defaults(false))
      .Names("kind, includeInactive");
}

}  // namespace parlour
