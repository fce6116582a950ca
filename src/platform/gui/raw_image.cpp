/*
 * Draws one quad over the object's rectangle, showing the part of the texture that the uv
 * rectangle selects.
 */
#include "platform/gui/raw_image.h"

namespace parlour {

void RawImage::Describe(TypeBuilder<RawImage, MaskableGraphic>& type) {
  type.Property("texture", &RawImage::MainTexture, &RawImage::SetTexture, kSaved | kScript)
      .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, kSaved | kScript);
}

void RawImage::SetTexture(Ref<Texture> texture) { ChangeMesh(_texture, std::move(texture)); }

void RawImage::SetNativeSize() {
  // A negative uv size mirrors the picture, hence the absolute value: (-0.5, 1) of a 200 by 100
  // texture gives 100 by 100.
  if (_texture) TakeSize(glm::round(_texture->Size() * glm::abs(_uvRect.Size())));
}

void RawImage::FillMesh(MeshBuilder& mesh) {
  const Rect& rect = GetRectTransform().GetRect();
  if (rect.width > 0 && rect.height > 0) mesh.AddQuad(rect, Color32::From(GetColor()), _uvRect);
}

}  // namespace parlour
