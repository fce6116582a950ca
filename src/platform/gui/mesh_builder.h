#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/vertex.h"

namespace parlour {

/// The triangles of a graphic, in its own space.
class MeshBuilder {
 public:
  /// Throws beyond this, so that effects cannot multiply a mesh without end.
  static constexpr size_t kMaxVertices = 1 << 20;

  void Clear();
  /// Returns its index.
  uint32_t AddVertex(const Vertex& vertex);
  /// Throws unless the vertices have been added.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// The corners go round the quad; its triangles are 0, 1, 2 and 2, 3, 0.
  void AddQuad(const std::array<Vertex, 4>& corners);
  /// Lower left, upper left, upper right, lower right.
  void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

  std::span<Vertex> Vertices() { return _vertices; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }

  /// Three vertices for every triangle, and so six for a quad.
  std::vector<Vertex> Stream() const;
  void AddStream(std::span<const Vertex> stream);

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace parlour
