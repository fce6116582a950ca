/*
 * Draws on the screen or a texture through OpenGL: it sets up the target, fills in uniforms, sets
 * the state that a shader asks for and issues the call. Clips form a stack, where an upright
 * rectangle narrows the scissor box and other shapes are counted in the stencil buffer. The depth
 * clear is put off and kept with the target, so a later painter may carry it out. OpenGL's state
 * is global, which is why constructing a painter takes it over from the one before.
 */
#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_time.h"

namespace parlour {
namespace {

uint64_t drawCalls = 0;
/// The screen's, as RenderTexture::StaleDepth.
std::optional<PixelRect> staleScreenDepth;

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

Vector4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

void SetBlend(Shader::Blend blend) {
  using enum Shader::Blend;
  SetEnabled(GL_BLEND, blend != Off);
  switch (blend) {
    case Off: break;
    // Alpha has factors of its own, so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where GL_SRC_ALPHA would give 0.5.
    case Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
  }
}

void SetNumbers(const Shader::Uniform& uniform, Vector4 value) {
  switch (uniform.type) {
    case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(uniform.location, Truncate(value.x)); break;
  }
}

/// Whether the transform takes each world axis of x and y to one axis of the viewport's pixels, at a scale of 1 either
/// way, and whole units to whole pixels.
bool MapsUnitsToPixels(const Matrix4& viewProjection, PixelRect viewport) {
  constexpr float kTolerance = 1.0f / 1024;
  const auto near = [](float value, float goal) { return std::abs(value - goal) <= kTolerance; };
  // glm indexes a column first; a pixel is an affine function of the position only without a perspective divide.
  if (!(near(viewProjection[0][3], 0) && near(viewProjection[1][3], 0) && near(viewProjection[2][3], 0) &&
        near(viewProjection[3][3], 1))) {
    return false;
  }
  // Clip space runs from -1 to 1, so it is shifted by 1, scaled by half the viewport and moved to
  // its corner: in a width of 800, 0 becomes (0 + 1) * 400 = 400.
  const Matrix4 toPixels = glm::translate(Matrix4(1), Vector3(viewport.x, viewport.y, 0)) *
                           glm::scale(Matrix4(1), Vector3(viewport.width / 2.0f, viewport.height / 2.0f, 1)) *
                           glm::translate(Matrix4(1), Vector3(1, 1, 0)) * viewProjection;
  std::array<bool, 2> taken{};
  for (int row = 0; row < 2; ++row) {
    if (!near(toPixels[2][row], 0) || !near(toPixels[3][row], std::round(toPixels[3][row]))) return false;
    const float x = toPixels[0][row];
    const float y = toPixels[1][row];
    const int axis = near(std::abs(x), 1) && near(y, 0) ? 0 : near(x, 0) && near(std::abs(y), 1) ? 1 : -1;
    // Each row needs an axis of its own. Quarter turns and mirrorings pass, as swapped axes or a
    // scale of -1 still keep units on pixels.
    if (axis < 0 || std::exchange(taken[axis], true)) return false;
  }
  return true;
}

}  // namespace

// _staleDepth refers to the optional held by the target or the screen, so a clear still waiting
// when this painter ends is left for the next one there.
Painter::Painter(RenderTexture* target, std::optional<PixelRect> viewport)
    : _target(target),
      _staleDepth(target ? target->StaleDepth() : staleScreenDepth),
      _bounds(target ? target->Bounds() : PixelRect{0, 0, Screen::Width(), Screen::Height()}),
      _viewport(viewport.value_or(_bounds)) {
  if (!GpuObject::IsContextAvailable()) throw Error("there is nothing to draw on");
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
  glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
  glDisable(GL_STENCIL_TEST);
  glDepthFunc(GL_LEQUAL);
  SetBox(_viewport);
}

Painter::Painter(RenderTexture* target) : Painter(target, std::nullopt) {
  // Pixels become clip space: at a width of 800, x = 400 gives 400 * 2 / 800 - 1 = 0. The z scale
  // of 0 puts everything at one depth.
  _viewProjection =
      ComposeMatrix({-1, -1, 0}, Quaternion(1, 0, 0, 0), {2.0f / _bounds.width, 2.0f / _bounds.height, 0});
  _unitsArePixels = MapsUnitsToPixels(_viewProjection, _viewport);
}

Painter::Painter(const Camera& camera) : Painter(camera.targetTexture.Get(), camera.Viewport()) {
  _view = camera.View();
  _viewProjection = camera.Projection() * _view;
  _hasDepth = !_target || _target->HasDepth();
  _unitsArePixels = MapsUnitsToPixels(_viewProjection, _viewport);
}

uint64_t Painter::DrawCalls() { return drawCalls; }

void Painter::SetBox(PixelRect box) {
  _box = box;
  // glClear heeds the scissor box, so Clear and the depth and stencil clears stay within it.
  SetEnabled(GL_SCISSOR_TEST, box != _bounds);
  glScissor(box.x, box.y, box.width, box.height);
}

void Painter::Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A clear waiting for the left half and a new one for the right cannot be merged, so the first is
// carried out at once.
void Painter::ClearDepth() {
  // One clear that waits stands for both where the new one covers the old.
  if (_staleDepth && _staleDepth->Intersection(_box) != *_staleDepth) ClearStaleDepth();
  _staleDepth = _box;
}

void Painter::ClearStaleDepth() {
  if (!_staleDepth) return;
  // This may run in the middle of a draw, whose clip box must be back in place afterwards.
  const PixelRect box = _box;
  SetBox(*std::exchange(_staleDepth, std::nullopt));
  // glClear leaves depth alone while the mask is off, and a draw without depth writes leaves it
  // off.
  glDepthMask(GL_TRUE);
  // The two share their memory, so clearing both is the cheaper; but the stencil of a shape clip is in use.
  glClear(_stencilDepth == 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  SetBox(box);
}

Bitmap Painter::Read(PixelRect region) {
  Bitmap picture(region.width, region.height);
  const PixelRect inside = region.Intersection(_bounds);
  if (inside.IsEmpty()) return picture;
  // Rows stay as far apart as the region is wide. For a region 100 wide from x = -10 on a larger
  // target, 90 pixels per row are read, starting at column 10 of the picture.
  glPixelStorei(GL_PACK_ROW_LENGTH, region.width);
  glReadPixels(inside.x, inside.y, inside.width, inside.height, GL_RGBA, GL_UNSIGNED_BYTE,
               &picture.At(inside.x - region.x, inside.y - region.y));
  return picture;
}

void Painter::Draw(GpuMesh& mesh, IndexRange range, const Material& material, Texture* mainTexture,
                   const Matrix4& model, DrawShortcuts shortcuts) {
  if (range.count == 0 || _box.IsEmpty()) return;
  Shader* graphic = Shader::Find(Shader::kGraphic);
  Shader* shader = material.shader ? material.shader.Get() : graphic;
  // The graphic shader samples the main texture where the vertices say, so what is known of those holds for its
  // pixels.
  const bool nearest = shader == graphic && shortcuts.texelPerUnit && _unitsArePixels && model == Matrix4(1);
  const Matrix4 transform = _viewProjection * model;
  int unit = 0;
  for (const Shader::Uniform& uniform : shader->Use()) {
    const std::string& name = uniform.name;
    if (uniform.type == GL_SAMPLER_2D) {
      const bool main = name == Material::kMainTexture;
      // The caller's texture wins over the material's. A missing one is replaced by white, and so
      // is the target itself, since sampling a texture while drawing on it is undefined in OpenGL.
      Texture* texture = mainTexture && main ? mainTexture : material.GetTexture(name);
      (texture && texture != _target ? *texture : Texture2D::White()).Bind(unit, nearest && main);
      glUniform1i(uniform.location, unit++);
    } else if (uniform.type == GL_FLOAT_MAT4) {
      const Matrix4& matrix = name == "uModel" ? model : name == "uView" ? _view : transform;
      glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix));
    } else {
      SetNumbers(uniform, ValueOf(name, material));
    }
  }
  // Comes before SetState, which sets the depth mask anew after the clear has turned it on.
  if (_hasDepth && shader->GetDepth() != Shader::Depth::Off) ClearStaleDepth();
  SetState(*shader, transform);
  mesh.Draw(range);
  ++drawCalls;
}

Vector4 Painter::ValueOf(const std::string& uniform, const Material& material) const {
  if (uniform == "uTime") return Vector4(GameTime::Now());
  if (uniform == "uAmbient") return AsVector(RenderSettings::ambientLight);
  if (uniform == "uFogColor") return AsVector(RenderSettings::fogColor.WithAlpha(RenderSettings::fog));
  if (uniform == "uFogRange") return {RenderSettings::fogStart, RenderSettings::fogEnd, 0, 0};
  return material.GetVector(uniform);
}

void Painter::SetState(const Shader& shader, const Matrix4& transform) const {
  SetBlend(shader.GetBlend());
  SetEnabled(GL_DEPTH_TEST, _hasDepth && shader.GetDepth() != Shader::Depth::Off);
  glDepthMask(shader.GetDepth() == Shader::Depth::Write);
  SetEnabled(GL_CULL_FACE, shader.GetCull() != Shader::Cull::Off);
  // A front face goes round clockwise, unless it is seen in a mirror.
  glFrontFace(glm::determinant(transform) < 0 ? GL_CCW : GL_CW);
  glCullFace(shader.GetCull() == Shader::Cull::Back ? GL_BACK : GL_FRONT);
}

std::optional<PixelRect> Painter::UprightBox(const std::array<Vector3, 4>& corners) const {
  std::array<Vector2, 4> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector4 clip = _viewProjection * Vector4(corners[i], 1);
    // A corner level with the camera or behind it has no place on the screen; the negated test
    // refuses NaN too.
    if (!(clip.w > 0)) return std::nullopt;
    points[i] = Vector2(_viewport.x, _viewport.y) +
                (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(_viewport.width, _viewport.height);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 side = glm::abs(points[i] - points[(i + 1) % points.size()]);
    if (!(std::min(side.x, side.y) < 0.01f)) return std::nullopt;
  }
  const Vector2 size(_bounds.width, _bounds.height);
  const Vector2 min = glm::clamp(glm::min(points[0], points[2]), Vector2(0), size);
  const Vector2 max = glm::clamp(glm::max(points[0], points[2]), Vector2(0), size);
  const int x = RoundToInt(min.x);
  const int y = RoundToInt(min.y);
  // The size comes from the rounded edges, so neighbours meet: edges at 0.4, 10.4 and 20.4 give 0
  // to 10 and 10 to 20.
  return PixelRect{x, y, RoundToInt(max.x) - x, RoundToInt(max.y) - y};
}

void Painter::PushRectClip(const std::array<Vector3, 4>& corners, GpuMesh& mesh, IndexRange range) {
  const std::optional<PixelRect> box = UprightBox(corners);
  if (!box) return PushShapeClip(mesh, range, nullptr);
  _clips.push_back({.outerBox = _box});
  SetBox(_box.Intersection(*box));
}

void Painter::PushShapeClip(GpuMesh& mesh, IndexRange range, Texture* texture) {
  // Clearing within the box is enough, as boxes pushed later cannot reach beyond it.
  if (_stencilDepth == 0) glClear(GL_STENCIL_BUFFER_BIT);
  ChangeStencil(_clips.emplace_back(Clip{&mesh, range, texture, _box}), 1);
}

void Painter::PopClip() {
  const Clip clip = _clips.back();
  _clips.pop_back();
  if (clip.mesh) ChangeStencil(clip, -1);
  SetBox(clip.outerBox);
}

// A pixel's stencil value is the number of nested shapes that it lies in.
void Painter::ChangeStencil(const Clip& clip, int step) {
  if (!_maskMaterial) _maskMaterial = New<Material>(*Shader::Find(Shader::kMask));
  // The outermost shape need not be taken back, as the next one begins by clearing.
  if (_stencilDepth + step > 0) {
    glEnable(GL_STENCIL_TEST);
    // Only pixels inside all outer shapes pass. Pushing a second shape turns 1 into 2, popping it
    // turns 2 into 1. A pixel covered by two triangles counts once, as its value no longer matches
    // after the first.
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, step > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Draw(*clip.mesh, clip.range, *_maskMaterial, clip.texture);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  _stencilDepth += step;
  SetEnabled(GL_STENCIL_TEST, _stencilDepth > 0);
  // From here on draws reach only the pixels inside every shape on the stack.
  glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace parlour
