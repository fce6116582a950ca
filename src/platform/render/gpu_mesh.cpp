#include "platform/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace parlour {
namespace {

void DeclareAttribute(GLuint location, GLint parts, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, parts, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  const bool existed = Exists();
  const GLenum usage = existed ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  if (existed) return;
  DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv2));
}

void GpuMesh::Draw(IndexRange range) {
  glBindVertexArray(_layout.Name());
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(uint32_t)));
}

}  // namespace parlour
