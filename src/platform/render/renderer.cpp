/*
 * Draws a mesh once for each material in a renderer's list, and lets a renderer trade a shared
 * first material for a copy of its own.
 */
#include "platform/render/renderer.h"

#include "platform/render/painter.h"

namespace parlour {

void Renderer::Describe(TypeBuilder<Renderer, Drawable>& type) {
  type.Field("materials", &Renderer::materials, kSaved | kScript)
      .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial, kScript)
      .Method("OwnMaterial", &Renderer::OwnMaterial);
}

void Renderer::SetMaterial(Ref<Material> material) {
  // `front` needs an element, so an empty list first gets an empty slot. Later entries stay as
  // they are.
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

Material* Renderer::OwnMaterial() {
  const Material* material = GetMaterial();
  // With a shared A in front, the first call puts a copy there and the second finds that copy and
  // keeps it. If B is set afterwards, the next call copies B.
  if (material && _ownMaterial != material) SetMaterial(_ownMaterial = material->Copy());
  return GetMaterial();
}

void MeshHolder::Describe(TypeBuilder<MeshHolder, Component>& type) {
  type.Field("mesh", &MeshHolder::mesh, kSaved | kScript);
}

void MeshRenderer::Draw(Painter& painter) {
  const MeshHolder* holder = GetComponent<MeshHolder>();
  if (!holder || !holder->mesh) return;
  const auto [mesh, range] = holder->mesh->Uploaded();
  // Empty slots are skipped.
  for (const Ref<Material>& material : materials) {
    if (material) painter.Draw(mesh, range, *material, nullptr, GetTransform().LocalToWorld());
  }
}

}  // namespace parlour
