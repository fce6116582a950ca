/*
 * Has graphics rebuilt when an effect's settings change, and makes shadows and outlines by
 * repeating the mesh. A setter that finds a new value marks the graphics on the owner dirty;
 * ModifyMesh is later handed the mesh and gives its offsets to AddCopies, which puts shifted
 * copies before the original.
 */
#include "platform/gui/mesh_effect.h"

#include "platform/gui/graphic.h"

namespace parlour {

void MeshEffect::Describe(TypeBuilder<MeshEffect, UiBehaviour>& type) {
  type.Property("graphic", [](const MeshEffect& self) { return self.GetComponent<Graphic>(); });
}

void MeshEffect::MarkMeshDirty() {
  for (Graphic* graphic : Owner().GetComponents<Graphic>()) graphic->MarkMeshDirty();
}

void Shadow::Describe(TypeBuilder<Shadow, MeshEffect>& type) {
  type.Property("color", &Shadow::GetColor, &Shadow::SetColor, kSaved | kScript)
      .Property("distance", &Shadow::Distance, &Shadow::SetDistance, kSaved | kScript)
      .Property("useGraphicAlpha", &Shadow::UsesGraphicAlpha, &Shadow::SetUseGraphicAlpha, kSaved | kScript);
}

void Shadow::SetColor(Color color) {
  if (std::exchange(_color, color) != color) MarkMeshDirty();
}

void Shadow::SetDistance(Vector2 distance) {
  if (std::exchange(_distance, distance) != distance) MarkMeshDirty();
}

void Shadow::SetUseGraphicAlpha(bool uses) {
  if (std::exchange(_useGraphicAlpha, uses) != uses) MarkMeshDirty();
}

// Leaves one more mesh than there are offsets: under an outline a quad's 4 vertices become 20. A
// result beyond MeshBuilder::kMaxVertices throws.
void Shadow::AddCopies(MeshBuilder& mesh, std::initializer_list<Vector2> offsets) const {
  // A full copy, since the mesh is emptied and refilled while this is read.
  const MeshBuilder original = mesh;
  const auto addCopy = [&](const auto& change) {
    const auto base = static_cast<uint32_t>(mesh.Vertices().size());
    for (const Vertex& vertex : original.Vertices()) mesh.AddVertex(change(vertex));
    for (auto rest = original.Indices(); !rest.empty(); rest = rest.subspan(3)) {
      mesh.AddTriangle(base + rest[0], base + rest[1], base + rest[2]);
    }
  };

  mesh.Clear();
  const Color32 color = Color32::From(_color);
  for (const Vector2& offset : offsets) {
    addCopy([&](Vertex vertex) {
      // With a colour alpha of 128 and a vertex alpha of 100 this gives 50.
      const auto alpha = static_cast<unsigned char>(_useGraphicAlpha ? color.a * vertex.color.a / 255 : color.a);
      vertex.position += Vector3(offset, 0);
      vertex.color = {color.r, color.g, color.b, alpha};
      return vertex;
    });
  }
  // Added last, so that it is painted over its copies.
  addCopy(std::identity());
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
  const Vector2 distance = Distance();
  AddCopies(mesh, {distance, {distance.x, -distance.y}, {-distance.x, distance.y}, -distance});
}

}  // namespace parlour
