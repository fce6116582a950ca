#pragma once

#include "platform/render/gpu_mesh.h"
#include "platform/render/material.h"
#include "platform/render/painter.h"

namespace parlour {

class Canvas;
class CanvasGroup;
class Graphic;
class MeshBuilder;
class RectTransform;
class Transform;

/// The graphics of one sorted canvas as a flat list, and as one mesh in world space, in which neighbours that share
/// their material, texture and clip are one draw call. Each is made anew only when something in it has changed.
class CanvasBatch {
 public:
  static constexpr int kNoClip = -1;

  struct Item {
    Graphic* graphic;
    const RectTransform* rect;
    /// The nearest of each.
    Canvas* canvas;
    const CanvasGroup* group;
    int clip;
    /// False for the graphic of a mask that does not show it.
    bool shown = true;
    float groupAlpha = 1;
  };

  struct Clip {
    int outer;
    const RectTransform* rect;
    /// Null for a clip to the rectangle.
    const Graphic* shape;
    Rect area;
    IndexRange range;
  };

  /// A graphic, mask, group or canvas has become live or ceased to be, or has another bearing on the rest.
  static void StructureChanged();
  /// A graphic's LookStamp, a group's alpha or a mask's rectangle has changed.
  static void LookChanged();

  explicit CanvasBatch(Canvas& canvas) : _canvas(canvas) {}

  /// Brings the items and the clips up to date. They are invalid after anything that may change the scene.
  void Gather();
  /// In drawing order.
  std::span<const Item> Items() const { return _items; }
  std::span<const Clip> Clips() const { return _clips; }

  void Draw(Painter& painter);

 private:
  struct Run {
    Ref<Material> material;
    Ref<Texture> texture;
    int clip;
    IndexRange range;
    /// What holds for all of its graphics.
    DrawShortcuts shortcuts;
  };

  void GatherFrom(const Transform& node, Item inherited);
  int AddClip(int outer, const RectTransform& rect, const Graphic* shape);
  bool TakeChanges();
  void Compose();
  IndexRange Append(const MeshBuilder& mesh, const Matrix4& placement, Color tint);
  void ChangeClip(Painter& painter, int from, int to);

  Canvas& _canvas;
  std::vector<Item> _items;
  std::vector<Clip> _clips;
  std::vector<Run> _runs;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  GpuMesh _mesh;
  Ref<Material> _defaultMaterial = New<Material>();

  // Sums of counters that only go up, as they were last seen.
  std::optional<uint64_t> _structure;
  std::optional<uint64_t> _worldChanges;
  std::optional<uint64_t> _ownChanges;
};

}  // namespace parlour
