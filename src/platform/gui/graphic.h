#pragma once

#include "base/signal.h"
#include "platform/gui/layout_source.h"
#include "platform/gui/mesh_builder.h"
#include "platform/gui/ui_behaviour.h"
#include "platform/render/material.h"

namespace parlour {

class Camera;
class Canvas;

/// Something that a canvas draws and that pointers can hit. A subclass that overrides OnEnable, OnDisable,
/// OnRectChanged or OnParentChanged calls this class's too.
class Graphic : public UiBehaviour, public LayoutSource {
  PARLOUR_CLASS(Graphic, UiBehaviour, "Engine.UI.Graphic");

  /// Raised when the sizes that a graphic asks for may have changed, and when it becomes live or ceases to be.
  /// Handlers only mark things dirty.
  static Signal<RectTransform&>& LayoutDirtied();

  Color GetColor() const { return _color; }
  void SetColor(Color color) { ChangeMesh(_color, color); }
  /// Multiplies the finished mesh, so changing it rebuilds nothing. It is not saved.
  Color Tint() const { return _tint; }
  void SetTint(Color tint);
  /// Null when the default one draws it.
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(Ref<Material> material);
  /// Null leaves the material's own, or else white. A subclass marks the mesh dirty when it changes.
  virtual Texture* MainTexture() const { return nullptr; }
  /// Whether the masks above it apply.
  virtual bool IsMaskable() const { return false; }

  /// The nearest, or null.
  Canvas* GetCanvas() const;
  /// Asked for a point inside its rectangle that no mask or group rules out. Must not change the scene.
  virtual bool HitTest(Vector2 /*screenPoint*/, Camera* /*camera*/) { return true; }
  LayoutSizes Measure(int /*axis*/) override { return {}; }
  /// Gives the rectangle the size of the picture, for a graphic that has one.
  virtual void SetNativeSize() {}

  // These do nothing unless it is live; becoming live marks both.
  void MarkMeshDirty();
  void MarkLayoutDirty();
  /// As last built.
  const MeshBuilder& GetMesh() const { return _mesh; }
  /// Differs from any earlier answer when the mesh, tint or material may differ from what it was then.
  uint64_t LookStamp() const { return _lookStamp; }

  bool raycastTarget = true;

 protected:
  Graphic() = default;

  /// Fills an empty mesh; by default with its rectangle in its colour. The live mesh effects on the object follow.
  virtual void FillMesh(MeshBuilder& mesh);

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { MarkMeshDirty(); }
  void OnParentChanged() override;

  // For setters: each stores a value that differs, and marks what it is named for.
  template <class T>
  void ChangeMesh(T& setting, std::type_identity_t<T> value) {
    if (std::exchange(setting, value) != value) MarkMeshDirty();
  }
  template <class T>
  void ChangeMeshAndLayout(T& setting, std::type_identity_t<T> value) {
    if (std::exchange(setting, value) == value) return;
    MarkMeshDirty();
    MarkLayoutDirty();
  }
  /// Gathers the anchors at the lower left one and sets the size.
  void TakeSize(Vector2 size);

 private:
  friend class RebuildQueue;

  void RebuildMesh();
  void LookChanged();

  Color _color = Color::White();
  Color _tint = Color::White();
  Ref<Material> _material;
  MeshBuilder _mesh;
  uint64_t _lookStamp = 0;
  bool _meshDirty = false;
};

/// A graphic that masks can clip.
class MaskableGraphic : public Graphic {
  PARLOUR_CLASS(MaskableGraphic, Graphic, "Engine.UI.MaskableGraphic");

  bool IsMaskable() const override { return _maskable; }
  void SetMaskable(bool maskable);

 protected:
  MaskableGraphic() = default;

 private:
  bool _maskable = true;
};

}  // namespace parlour
