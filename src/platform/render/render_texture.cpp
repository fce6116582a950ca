/*
 * Keeps a texture that can be drawn into, whose storage on the graphics card is made on first use.
 * Upload makes the colour part; Framebuffer calls it, then adds depth and stencil and joins the
 * two. Clear, DrawTexture and Read each go through a Painter made for the call. Release drops it
 * all, and the next use builds it again at the size then set.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/render/painter.h"

namespace parlour {
namespace {

// Never deleted, so that no destructor runs for it while the program exits.
auto& activeTarget = *new Ref<RenderTexture>;

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture, Texture>& type) {
  // Storage of the old size is of no use after a resize, so it is released along with its content.
  const auto resize = [](RenderTexture& self, Vector2 size) {
    self.SetSize(Truncate(size.x), Truncate(size.y));
    self.Release();
  };
  type.Factory([](int width, int height, int depthBits,
                  RenderTextureFormat format) { return New<RenderTexture>(width, height, depthBits, format); },
               Defaults(0, RenderTextureFormat::Rgba))
      .Names("width, height, depthBits, format")
      .Property("size", &RenderTexture::Size, resize, kSaved | kScript)
      .Field("depthBits", &RenderTexture::_depthBits, kSaved | kScript | kReadOnly)
      .Field("format", &RenderTexture::_format, kSaved | kScript | kReadOnly)
      .StaticProperty("active", &Active, &SetActive)
      .Method("Clear", &RenderTexture::Clear)
      .Names("color")
      .Method("DrawTexture", &RenderTexture::DrawTexture)
      .Names("source, material")
      .Method("Release", &RenderTexture::Release);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), _depthBits(depthBits), _format(format) {}

RenderTexture* RenderTexture::Active() { return activeTarget.Get(); }
void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }

void RenderTexture::Clear(Color color) { Painter(this).Clear(color); }

void RenderTexture::DrawTexture(Texture& source, Material* material) {
  // OpenGL leaves the result undefined when a texture is read while it is drawn into.
  if (&source == this) throw Error("a texture cannot be drawn into itself");
  // Positions are in pixels and `uv` in fractions of the source, so whatever the size of the
  // source, a 256x128 target is covered from (0, 0) to (256, 128).
  const Vertex corners[] = {{.position = {0, 0, 0}, .uv = {0, 0}},
                            {.position = {0, Height(), 0}, .uv = {0, 1}},
                            {.position = {Width(), Height(), 0}, .uv = {1, 1}},
                            {.position = {Width(), 0, 0}, .uv = {1, 0}}};
  const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
  Painter painter(this);
  GpuMesh quad;
  quad.Upload(corners, indices);
  painter.Draw(quad, {0, 6}, material ? *material : *New<Material>(*Shader::Find(Shader::kCopy)), &source);
}

Bitmap RenderTexture::Read(PixelRect region) { return Painter(this).Read(region); }

void RenderTexture::Release() {
  _framebuffer.Reset();
  _depthAndStencil.Reset();
  // The area was marked in the buffer that has just been given up and means nothing for the next
  // one.
  _staleDepth.reset();
  _texture.Reset();
}

void RenderTexture::Upload() {
  if (_texture.Exists()) return glBindTexture(GL_TEXTURE_2D, _texture.Name());
  const TextureFormat format = _format == RenderTextureFormat::Rgb ? TextureFormat::Rgb : TextureFormat::Rgba;
  Allocate(format, false);
  // Clearing it would disturb the drawing that may be under way.
  Send(Bounds(), format, &Bitmap(Width(), Height()).pixels[0].r);
}

// The first call leaves the new framebuffer bound, while later ones only return its name, so
// callers must not count on the binding.
unsigned RenderTexture::Framebuffer() {
  if (_framebuffer.Exists()) return _framebuffer.Name();
  // A framebuffer is incomplete while its attachment has no storage, so the texture comes first.
  Upload();
  glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil.Name());
  // Made even when `depthBits` is 0, because masks need the stencil that shares this buffer.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthAndStencil.Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Otherwise the next call would find the framebuffer in existence and return it though it is
    // incomplete.
    Release();
    throw Error("the graphics card cannot draw into a texture of {}x{}", Width(), Height());
  }
  return _framebuffer.Name();
}

}  // namespace parlour
