/*
 * Describes an immutable rectangle of a texture, for drawing and for scripts. The constructor
 * works out the texture coordinates once, from the texture's size at that moment, then checks
 * rectangle, border and scale in turn and throws at the first that fails. The getters afterwards
 * only hand out what was stored.
 */
#include "platform/render/sprite.h"

namespace parlour {

void Sprite::Describe(TypeBuilder<Sprite, Asset>& type) {
  type.Constructor<Texture2D&>()
      .Names("texture")
      .Factory([](Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                  Vector4 border) { return New<Sprite>(texture, rect, pivot, pixelsPerUnit, border); },
               Defaults(Vector2(0.5f), kDefaultPixelsPerUnit, Vector4(0)))
      .Names("texture, rect, pivot, pixelsPerUnit, border")
      // Saved, so that the sweep for unused assets knows of this reference.
      .Field("texture", &Sprite::_texture, kSaved | kScript | kReadOnly)
      .Property("rect", &Sprite::GetRect)
      .Property("pivot", &Sprite::Pivot)
      .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
      .Property("border", &Sprite::Border);
}

Sprite::Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(&texture),
      _rect(rect),
      _uvRect(Rect::Between(rect.Min() / texture.Size(), rect.Max() / texture.Size())),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {
  // Written so that not-a-number fails.
  const auto inOrder = [](Vector2 low, Vector2 high) { return low.x <= high.x && low.y <= high.y; };
  const Vector2 zero(0);
  // Touching the edges is allowed, and so is a size of 0. A rectangle from (32, 0) to (64, 32) in
  // a texture of 128x64 passes, with texture coordinates from (0.25, 0) to (0.5, 0.5).
  if (!inOrder(zero, rect.Min()) || !inOrder(zero, rect.Size()) || !inOrder(rect.Max(), texture.Size())) {
    throw Error("a sprite of {}x{} at ({}, {}) does not lie inside a texture of {}x{}", rect.width, rect.height, rect.x,
                rect.y, texture.Width(), texture.Height());
  }
  const Vector2 low(border.x, border.y);
  const Vector2 high(border.z, border.w);
  // Opposite borders may meet but not overlap: 40 at the left and 30 at the right need 70 pixels,
  // so a width of 64 throws.
  if (!inOrder(zero, low) || !inOrder(zero, high) || !inOrder(low + high, rect.Size()))
    throw Error("the border does not fit a sprite of {}x{}", rect.width, rect.height);
  if (!(pixelsPerUnit > 0)) throw Error("a sprite's pixels per unit must be above 0");
}

}  // namespace parlour
