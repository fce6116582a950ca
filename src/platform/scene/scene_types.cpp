/*
 * Gathers this layer's classes into one TypeList; a class that is left out is missing from what
 * SceneTypes answers.
 */
#include "platform/scene/scene_types.h"

#include "platform/scene/layers.h"
#include "platform/scene/script_component.h"
#include "platform/scene/tracked_reference.h"

namespace parlour {

TypeList SceneTypes() {
  return kTypeList<SceneObject, Component, Transform, RectTransform, Behaviour, ScriptComponent, GameTime, Layers,
                   Resumable, AsyncOperation, Coroutine, TrackedReference>;
}

}  // namespace parlour
