#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace parlour {

/// Draws something in space with materials, for every camera that sees its object's layer.
class Renderer : public Drawable {
  PARLOUR_CLASS(Renderer, Drawable, "Engine.Renderer");

  /// The first of the materials, which other renderers may share; or null.
  Material* GetMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }
  void SetMaterial(Ref<Material> material);
  /// The same, after putting a copy in its place unless that has been done: changing it affects this renderer only.
  Material* OwnMaterial();

  std::vector<Ref<Material>> materials;

 protected:
  Renderer() = default;

 private:
  Ref<Material> _ownMaterial;
};

/// Holds the mesh that the MeshRenderer on its object draws.
class MeshHolder final : public Component {
  PARLOUR_CLASS(MeshHolder, Component, "Engine.MeshHolder");

  Ref<Mesh> mesh;
};

/// Draws the mesh once with each of its materials.
class MeshRenderer final : public Renderer {
  PARLOUR_CLASS(MeshRenderer, Renderer, "Engine.MeshRenderer") {}

  void Draw(Painter& painter) override;
};

}  // namespace parlour
