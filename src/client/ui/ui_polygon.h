#pragma once

#include "platform/gui/image.h"

namespace parlour {

/// An image that draws nothing, and takes pointers only inside the polygon collider on its object.
class UIPolygon final : public Image {
  PARLOUR_CLASS(UIPolygon, Image, "UIPolygon") {}

  bool HitTest(Vector2 screenPoint, Camera* camera) override;

 private:
  void FillMesh(MeshBuilder&) override {}
};

}  // namespace parlour
