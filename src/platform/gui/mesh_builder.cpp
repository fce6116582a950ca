/*
 * Collects vertices, and triangles as indices into them, checking both as they are added one by
 * one. Stream unrolls the mesh into three vertices a triangle, and AddStream appends such a list
 * without sharing vertices again, so a caller that means to replace the mesh must call Clear
 * between the two.
 */
#include "platform/gui/mesh_builder.h"

#include <algorithm>

#include "base/error.h"

namespace parlour {

void MeshBuilder::Clear() {
  _vertices.clear();
  _indices.clear();
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
  if (_vertices.size() == kMaxVertices) throw Error("a graphic cannot have more than {} vertices", kMaxVertices);
  _vertices.push_back(vertex);
  return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const uint32_t highest = std::max({a, b, c});
  if (highest >= _vertices.size()) throw Error("the mesh has no vertex {}", highest);
  _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const std::array<Vertex, 4>& corners) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const Vertex& corner : corners) AddVertex(corner);
  // The corners have just been added, so these need no check. With 8 vertices there before, they
  // are 8, 9, 10 and 10, 11, 8.
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
  const auto corner = [&](float x, float y) {
    return Vertex{{rect.Min() + rect.Size() * Vector2(x, y), 0}, color, uv.Min() + uv.Size() * Vector2(x, y)};
  };
  AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

std::vector<Vertex> MeshBuilder::Stream() const {
  std::vector<Vertex> stream;
  stream.reserve(_indices.size());
  for (const uint32_t index : _indices) stream.push_back(_vertices[index]);
  return stream;
}

void MeshBuilder::AddStream(std::span<const Vertex> stream) {
  // One or two vertices left at the end are dropped: 7 give two triangles.
  for (; stream.size() >= 3; stream = stream.subspan(3)) {
    const uint32_t first = AddVertex(stream[0]);
    AddVertex(stream[1]);
    AddVertex(stream[2]);
    AddTriangle(first, first + 1, first + 2);
  }
}

}  // namespace parlour
