#pragma once

#include <array>
#include <span>

#include "platform/render/gpu_object.h"
#include "platform/render/vertex.h"

namespace parlour {

struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

/// Triangles on the graphics card.
class GpuMesh {
 public:
  /// False before the first Upload, and when the context has gone since.
  bool Exists() const { return _layout.Exists(); }
  /// Every index must be that of a vertex.
  void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// With the program and state that are current.
  void Draw(IndexRange range);

 private:
  GpuObject _layout{GpuObject::Kind::VertexArray};
  GpuObject _vertices{GpuObject::Kind::Buffer};
  GpuObject _indices{GpuObject::Kind::Buffer};
  /// In bytes, of the vertices and of the indices.
  std::array<size_t, 2> _sizes{};
};

}  // namespace parlour
