#pragma once

#include "platform/render/gpu_mesh.h"
#include "platform/render/material.h"

namespace parlour {

class Camera;
class RenderTexture;

/// What a caller knows of the triangles of a draw, which lets the painter do less for the same pixels where the
/// shader is the graphic one.
struct DrawShortcuts {
  /// Each texel of the main texture covers one world unit, its centre on the centre of a whole unit.
  bool texelPerUnit = false;
};

/// One pass of drawing on one target. Only the painter made last may be used.
class Painter {
 public:
  /// Draws on the whole target, the screen when there is none, with pixels for world units and no depth.
  /// Throws when nothing can be drawn.
  explicit Painter(RenderTexture* target);
  /// Draws as the camera sees.
  explicit Painter(const Camera& camera);

  /// How many have been made since the program began.
  static uint64_t DrawCalls();

  void Clear(Color color);
  /// Clears depth and stencil within the box. Most frames never test depth, and a software rasteriser spends about
  /// as long on clearing it as on a twentieth of a busy frame, so the clear waits for the first draw that tests it.
  void ClearDepth();
  /// What lies outside the target is transparent black.
  Bitmap Read(PixelRect region);

  /// `mainTexture`, when there is one, stands in for the material's.
  void Draw(GpuMesh& mesh, IndexRange range, const Material& material, Texture* mainTexture = nullptr,
            const Matrix4& model = Matrix4(1), DrawShortcuts shortcuts = {});

  // Clips nest, and are popped in reverse order. The mesh, which is in world space, must last until then.
  /// Clips to the quad that these world corners go round; `range` holds the same quad.
  void PushRectClip(const std::array<Vector3, 4>& corners, GpuMesh& mesh, IndexRange range);
  /// Clips to where the triangles are at least half opaque.
  void PushShapeClip(GpuMesh& mesh, IndexRange range, Texture* texture);
  void PopClip();

 private:
  struct Clip {
    /// Without a mesh it is the scissor box alone.
    GpuMesh* mesh;
    IndexRange range;
    Texture* texture;
    PixelRect outerBox;
  };

  Painter(RenderTexture* target, std::optional<PixelRect> viewport);
  void SetBox(PixelRect box);
  std::optional<PixelRect> UprightBox(const std::array<Vector3, 4>& corners) const;
  void ChangeStencil(const Clip& clip, int step);
  /// Carries out a clear that ClearDepth left waiting.
  void ClearStaleDepth();
  void SetState(const Shader& shader, const Matrix4& transform) const;
  Vector4 ValueOf(const std::string& uniform, const Material& material) const;

  RenderTexture* _target;
  /// The target's: where its depth and stencil are still to be cleared.
  std::optional<PixelRect>& _staleDepth;
  PixelRect _bounds;
  PixelRect _viewport;
  PixelRect _box;
  Matrix4 _view{1};
  Matrix4 _viewProjection;
  bool _hasDepth = false;
  /// Whether world units are whole pixels, one to one on each axis.
  bool _unitsArePixels = false;
  std::vector<Clip> _clips;
  int _stencilDepth = 0;
  Ref<Material> _maskMaterial;
};

}  // namespace parlour
