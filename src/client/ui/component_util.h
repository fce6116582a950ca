#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

/// Finds, adds and copies components and scene objects for the scripts.
class ComponentUtil {
  PARLOUR_STATIC_CLASS(ComponentUtil, "ComponentUtil");

  /// The first object of exactly that name among the root and its descendants, depth first, inactive ones included.
  static SceneObject* Refer(SceneObject& root, const OptionalText& name) {
    return name ? root.FindInTree(*name) : nullptr;
  }
  static SceneObject* FindObject(SceneObject& root, const OptionalText& name) { return Refer(root, name); }
};

}  // namespace parlour
