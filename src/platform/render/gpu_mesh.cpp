/*
 * Copies vertices and indices into OpenGL buffers and draws ranges of them. Upload makes the
 * objects on first use and refills them afterwards; the vertex array remembers the layout and the
 * index buffer, so Draw binds nothing else.
 */
#include "platform/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace parlour {
namespace {

/// Refills the bound buffer in place when its size stays: the driver then keeps its storage.
void Fill(GLenum target, size_t& size, std::span<const std::byte> bytes, GLenum usage) {
  if (size == bytes.size()) return glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes.data());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
  size = bytes.size();
}

void DeclareAttribute(GLuint location, GLint parts, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, parts, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Read before Name() makes the layout, after which Exists() is true.
  const bool existed = Exists();
  const GLenum usage = existed ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(_layout.Name());
  // New buffers have no storage, so a size left from a lost context would make Fill choose
  // glBufferSubData, which fails on them.
  if (!existed) _sizes = {};
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  Fill(GL_ARRAY_BUFFER, _sizes[0], std::as_bytes(vertices), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  Fill(GL_ELEMENT_ARRAY_BUFFER, _sizes[1], std::as_bytes(indices), usage);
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
