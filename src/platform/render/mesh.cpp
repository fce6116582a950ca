/*
 * Stores a mesh as separate lists and packs them into one vertex buffer when it is wanted for
 * drawing. Setters replace a list and mark a change; Uploaded does the work once, however many
 * lists were set since.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace parlour {

void Mesh::Describe(TypeBuilder<Mesh, Asset>& type) {
  type.Constructor<>()
      .Property("vertices", &Mesh::Vertices, &Mesh::SetVertices, kSaved | kScript)
      .Property("uv", &Mesh::Uv, &Mesh::SetUv, kSaved | kScript)
      .Property("uv2", &Mesh::Uv2, &Mesh::SetUv2, kSaved | kScript)
      .Property("colors", &Mesh::Colors, &Mesh::SetColors, kSaved | kScript)
      .Property("triangles", &Mesh::Triangles, &Mesh::SetTriangles, kSaved | kScript);
}

void Mesh::SetTriangles(std::vector<int> indices) {
  if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
  // Checks against the present vertices, so those must be set before the triangles.
  for (const int index : indices) CheckIndex(index, _vertices.size());
  Change(_triangles, std::move(indices));
}

std::pair<GpuMesh&, IndexRange> Mesh::Uploaded() {
  // The flag is cleared first, and a copy lost with its context is made again even without a
  // change.
  if (std::exchange(_changed, false) || !_gpuMesh.Exists()) Upload();
  return {_gpuMesh, _range};
}

void Mesh::Upload() {
  std::vector<Vertex> vertices(_vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = _vertices[i];
    if (i < _uv.size()) vertices[i].uv = _uv[i];
    if (i < _uv2.size()) vertices[i].uv2 = _uv2[i];
    if (i < _colors.size()) vertices[i].color = Color32::From(_colors[i]);
  }
  std::vector<uint32_t> indices;
  for (auto first = _triangles.begin(); first != _triangles.end(); first += 3) {
    // SetVertices may have shortened the list: with 3 vertices left, triangle 0, 2, 3 is dropped,
    // as its largest index 3 is not below 3.
    if (*std::max_element(first, first + 3) < std::ssize(vertices)) indices.insert(indices.end(), first, first + 3);
  }
  _gpuMesh.Upload(vertices, indices);
  _range = {0, static_cast<uint32_t>(indices.size())};
}

}  // namespace parlour
