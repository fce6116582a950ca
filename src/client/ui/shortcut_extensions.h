#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

class ShortcutExtensions {
 public:
  /// The object's component of that class, or else a new one.
  static Component& AddUniqueComponent(SceneObject& object, const TypeInfo& kind);
  template <class T>
  static T& AddUniqueComponent(SceneObject& object) {
    return static_cast<T&>(AddUniqueComponent(object, TypeOf<T>()));
  }

  /// Puts it in the middle of the parent, neither turned nor scaled.
  static RectTransform& SetParentAndNormalize(RectTransform& rect, Transform* parent);
};

}  // namespace parlour
