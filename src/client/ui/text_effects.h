#pragma once

#include "platform/gui/color_gradient.h"
#include "platform/gui/mesh_effect.h"

namespace parlour {

/// Moves each character of a text to the right, by so much for every character since the last line break.
class TextSpacing final : public MeshEffect {
  PARLOUR_CLASS(TextSpacing, MeshEffect, "TextSpacing") { type.Field("_textSpacing", &Self::_textSpacing, kSaved); }

  void ModifyMesh(MeshBuilder& mesh) override;

  float _textSpacing = 1;
};

/// Colours each quad of a graphic from its top, or its left, with a band between every two keys of a gradient. The
/// first and the last key lie on the edges, whatever their times.
class TextGradientColor final : public MeshEffect {
  PARLOUR_CLASS(TextGradientColor, MeshEffect, "UI.Extension.TextGradientColor");

  void ModifyMesh(MeshBuilder& mesh) override;
  void Refresh() { MarkMeshDirty(); }

  Ref<ColorGradient> gradientColor = New<ColorGradient>();
  bool isVertical = true;
  bool isMultiplyTextColor = false;

 private:
  Vertex Recolored(Vertex vertex, Color color) const;
};

}  // namespace parlour
