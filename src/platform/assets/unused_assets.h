#pragma once

#include "platform/scene/scene_object.h"

// An asset goes with its last Ref. A template does not, as its parts refer to each other: it is looked at and
// destroyed.

namespace parlour {

/// Whether anything but the list refers to the assets, or to a part of a template among them. Between frames only.
bool AreAssetsInUse(const std::vector<Ref<EngineObject>>& assets);

/// Takes over a template that has lost its bundle. It is looked at when this frame ends, and with every later sweep.
void DestroyWhenUnused(SceneObject& root);

/// When this frame ends, lets go of every asset and template that nothing refers to.
void UnloadUnusedAssets();

}  // namespace parlour
