#pragma once

#include <cstdint>

namespace parlour {

/// Owns one OpenGL object, which is made on first use. It may outlive its context: it is then empty again.
class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Sampler };

  explicit GpuObject(Kind kind) : _kind(kind) {}
  ~GpuObject() { Reset(); }
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  bool Exists() const;
  /// Makes the object unless it exists. Throws when nothing can be drawn.
  unsigned Name();
  void Reset();

  static bool IsContextAvailable();
  /// For the RenderSystem, when it takes up a context and when it leaves it.
  static void SetContextAvailable(bool available);

 private:
  Kind _kind;
  unsigned _name = 0;
  uint64_t _context = 0;
};

}  // namespace parlour
