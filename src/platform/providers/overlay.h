#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

/// What providers show over the app, from back to front.
enum class OverlayLevel { Page, Dialog };

/// A canvas in front of all the app's own, which takes pointers and outlasts scene loads.
SceneObject& CreateOverlay(std::string name, OverlayLevel level);

}  // namespace parlour
