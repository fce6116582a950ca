#pragma once

#include "platform/gui/mesh_builder.h"
#include "platform/gui/ui_behaviour.h"

namespace parlour {

/// Changes the mesh of the graphic on its object whenever that is rebuilt. Effects run in the order of the components.
class MeshEffect : public UiBehaviour {
  PARLOUR_CLASS(MeshEffect, UiBehaviour, "Engine.UI.MeshEffect");

  virtual void ModifyMesh(MeshBuilder& mesh) = 0;

 protected:
  MeshEffect() = default;

  void OnEnable() override { MarkMeshDirty(); }
  void OnDisable() override { MarkMeshDirty(); }
  void MarkMeshDirty();
};

/// Draws a displaced copy of the graphic behind it, in one colour.
class Shadow : public MeshEffect {
  PARLOUR_CLASS(Shadow, MeshEffect, "Engine.UI.Shadow");

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  Vector2 Distance() const { return _distance; }
  void SetDistance(Vector2 distance);
  /// Whether the copy fades with the graphic.
  bool UsesGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool uses);

  void ModifyMesh(MeshBuilder& mesh) override { AddCopies(mesh, {_distance}); }

 protected:
  void AddCopies(MeshBuilder& mesh, std::initializer_list<Vector2> offsets) const;

 private:
  Color _color{0, 0, 0, 0.5f};
  Vector2 _distance{1, -1};
  bool _useGraphicAlpha = true;
};

/// A shadow toward each of the four corners.
class Outline : public Shadow {
  PARLOUR_CLASS(Outline, Shadow, "Engine.UI.Outline") {}

  void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace parlour
