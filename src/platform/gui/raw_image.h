#pragma once

#include "platform/gui/graphic.h"

namespace parlour {

/// Shows a texture of any kind, or a part of it.
class RawImage : public MaskableGraphic {
  PARLOUR_CLASS(RawImage, MaskableGraphic, "Engine.UI.RawImage");

  Texture* MainTexture() const override { return _texture.Get(); }
  void SetTexture(Ref<Texture> texture);
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect rect) { ChangeMesh(_uvRect, rect); }

  void SetNativeSize() override;

 protected:
  void FillMesh(MeshBuilder& mesh) override;

 private:
  Ref<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace parlour
