#pragma once

#include "platform/render/texture.h"

namespace parlour {

/// A rectangle of a texture. It never changes.
class Sprite final : public Asset {
  PARLOUR_CLASS(Sprite, Asset, "Engine.Sprite");

  static constexpr float kDefaultPixelsPerUnit = 100;

  /// Throws unless the rectangle lies inside the texture and the border inside the rectangle.
  Sprite(Texture2D& texture, Rect rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = kDefaultPixelsPerUnit,
         Vector4 border = Vector4(0));
  /// The whole texture, with the pivot at its centre.
  explicit Sprite(Texture2D& texture) : Sprite(texture, Rect::Between({0, 0}, texture.Size())) {}

  /// Null once the texture has been destroyed.
  Texture2D* GetTexture() const { return _texture.Get(); }
  /// In pixels.
  const Rect& GetRect() const { return _rect; }
  /// The same in texture coordinates.
  const Rect& UvRect() const { return _uvRect; }
  /// A share of the rectangle.
  Vector2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// The pixels at the left, bottom, right and top that slicing does not stretch.
  Vector4 Border() const { return _border; }

 private:
  Ref<Texture2D> _texture;
  Rect _rect;
  Rect _uvRect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Vector4 _border;
};

}  // namespace parlour
