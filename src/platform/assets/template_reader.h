#pragma once

#include "platform/meta/json_reader.h"
#include "platform/scene/scene_object.h"

namespace parlour {

/// Fills `root`, a fresh template object, from a tree of {name, active, layer, transform, components, children}.
/// An object has a rectangle when its "transform" has a field of one, or when a component needs it.
/// A reference to a node is its path from the root ("" for the root), or {"node": path, "component": class name};
/// any other reference goes to `resolveAsset`. An error names the node and the field.
void ReadTemplate(SceneObject& root, const Json& json, const JsonReader::Resolver& resolveAsset = {});

/// The class that the "type" of `json` names, which must be a `base`.
const TypeInfo& TypeNamedIn(const Json& json, const TypeInfo& base);

}  // namespace parlour
