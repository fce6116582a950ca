/*
 * Builds the mesh for a sprite, or for a plain rectangle without one, as a whole, sliced or partly
 * filled picture. FillMesh gathers the rectangle, texture area and colour into a Picture and hands
 * it to the helper for the image's kind. The helpers place vertices by their share of the picture,
 * which keeps position and texture in step. Changes of sprite go through ChangeSprite, which
 * decides whether the layout has to hear of them.
 */
#include "platform/gui/image.h"

namespace parlour {
namespace {

/// What a mesh is made of: a rectangle, the part of the texture that covers it, and a colour.
struct Picture {
  Rect rect;
  Rect uv;
  Color32 color;

  // A share runs from 0 to 1 along each axis, so (0.5, 0.5) is the middle of both the rectangle
  // and its texture area.
  Vertex At(Vector2 share) const {
    return {{rect.Min() + rect.Size() * share, 0}, color, uv.Min() + uv.Size() * share};
  }
};

// A sprite with twice the default pixels per unit gives 0.5, so 64 of its pixels take up 32 units.
float UnitsPerPixel(const Sprite& sprite) { return Sprite::kDefaultPixelsPerUnit / sprite.PixelsPerUnit(); }
Vector2 NativeSizeOf(const Sprite& sprite) { return sprite.GetRect().Size() * UnitsPerPixel(sprite); }

/// The two borders together, along each axis, in pixels.
Vector2 BordersOf(const Sprite& sprite) {
  const Vector4 border = sprite.Border();
  return {border.x + border.z, border.y + border.w};
}

// Cuts the picture by four lines along each axis into nine cells. Corners keep their size, edges
// stretch one way and the centre both ways.
void AddSliced(MeshBuilder& mesh, const Picture& picture, const Sprite& sprite, bool fillCenter) {
  const Vector2 low(sprite.Border().x, sprite.Border().y);
  const Vector2 high(sprite.Border().z, sprite.Border().w);
  const auto cuts = [&](const Rect& whole, Vector2 perPixel) {
    return std::array{whole.Min(), whole.Min() + low * perPixel, whole.Max() - high * perPixel, whole.Max()};
  };
  // Borders that do not fit shrink until they meet.
  const Vector2 fitting = picture.rect.Size() / glm::max(BordersOf(sprite), kVectorTolerance);
  // In a rectangle 30 wide, borders of 20 and 20 pixels fit at 0.75 units per pixel. At a normal
  // scale of 1 the smaller value wins, each border is drawn 15 wide, and the middle column is
  // empty and gets no quads.
  const auto places = cuts(picture.rect, glm::min(fitting, UnitsPerPixel(sprite)));
  // Texture cuts go by the sprite's pixels alone, so a border that is drawn smaller still shows
  // all of its part of the texture.
  const auto uvs = cuts(picture.uv, picture.uv.Size() / glm::max(sprite.GetRect().Size(), kVectorTolerance));

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& lines) {
        return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
      };
      const Rect rect = cell(places);
      const bool wanted = fillCenter || row != 1 || column != 1;
      if (wanted && rect.width > 0 && rect.height > 0) mesh.AddQuad(rect, picture.color, cell(uvs));
    }
  }
}

void AddStraightFill(MeshBuilder& mesh, const Picture& picture, int axis, bool fromHighEnd, float amount) {
  Vector2 min(0);
  // Only one end moves: an amount of 0.25 covers 0 to 0.25 of the axis, or 0.75 to 1 from the high
  // end.
  Vector2 max(1);
  (fromHighEnd ? min : max)[axis] = fromHighEnd ? 1 - amount : amount;
  mesh.AddQuad({picture.At(min), picture.At({min.x, max.y}), picture.At(max), picture.At({max.x, min.y})});
}

/// A fan round the centre, with a point at every corner and at the middle of every side that it passes.
void AddRadialFill(MeshBuilder& mesh, const Picture& picture, float startAngle, bool clockwise, float amount) {
  constexpr float kStep = 45;
  const auto addRim = [&](float turned) {
    const float angle = (startAngle + (clockwise ? -turned : turned)) * kRadiansPerDegree;
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the direction out to the edge of a square. At 45
    // degrees both parts become 1, which gives the share (1, 1), a corner.
    return mesh.AddVertex(picture.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  const uint32_t centre = mesh.AddVertex(picture.At(Vector2(0.5f)));
  uint32_t last = addRim(0);
  // The last step is cut short: 0.3 of a turn is 108 degrees, so the rim points lie at 0, 45, 90
  // and 108 and make three triangles. An amount of 0 makes none.
  for (float turned = 0; turned < amount * 360; turned += kStep) {
    const uint32_t next = addRim(std::min(turned + kStep, amount * 360));
    mesh.AddTriangle(centre, std::exchange(last, next), next);
  }
}

}  // namespace

void Image::Describe(TypeBuilder<Image, MaskableGraphic>& type) {
  type.Property("sprite", &Image::GetSprite, &Image::SetSprite, kSaved | kScript)
      .Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite, kScript)
      .Property("kind", &Image::GetKind, &Image::SetKind, kSaved | kScript)
      .Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect, kSaved | kScript)
      .Property("fillCenter", &Image::FillsCenter, &Image::SetFillCenter, kSaved | kScript)
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod, kSaved | kScript)
      .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin, kSaved | kScript)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount, kSaved | kScript)
      .Property("fillClockwise", &Image::FillsClockwise, &Image::SetFillClockwise, kSaved | kScript);
}

void Image::ChangeSprite(Ref<Sprite>& setting, Ref<Sprite> sprite) {
  // A sprite that has been destroyed since it was set does not count as unchanged, so the mesh is
  // rebuilt without it.
  if (setting == sprite && !setting.WasDestroyed()) return;
  const auto sizes = [this] { return std::pair(Measure(0).preferred, Measure(1).preferred); };
  const auto before = sizes();
  setting = std::move(sprite);
  MarkMeshDirty();
  // The layout depends on the preferred sizes alone, so a swap between sprites of equal size costs
  // just a mesh.
  if (sizes() != before) MarkLayoutDirty();
}

Texture* Image::MainTexture() const { return ShownSprite() ? ShownSprite()->GetTexture() : nullptr; }

LayoutSizes Image::Measure(int axis) {
  const Sprite* sprite = ShownSprite();
  if (!sprite) return {0, 0};
  // A sliced image asks only for room for its borders, as its middle can shrink to nothing.
  return {0, (_kind == Kind::Sliced ? BordersOf(*sprite) * UnitsPerPixel(*sprite) : NativeSizeOf(*sprite))[axis]};
}

void Image::SetNativeSize() {
  if (const Sprite* sprite = ShownSprite()) TakeSize(NativeSizeOf(*sprite));
}

Rect Image::DrawnRect() const {
  const RectTransform& transform = GetRectTransform();
  const Rect& rect = transform.GetRect();
  if (!_preserveAspect || !ShownSprite() || _kind == Kind::Sliced) return rect;
  const Vector2 shape = ShownSprite()->GetRect().Size();
  // The smaller ratio makes the whole sprite fit: a 50 by 50 sprite in a 200 by 100 rectangle is
  // scaled by 2, to 100 by 100.
  const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
  // The pivot is the origin of these coordinates, so the spare room is shared out by it. A pivot
  // of 0.5 puts that picture from -50 to 50, in the middle.
  return Rect::Between(-size * transform.Pivot(), size * (1.0f - transform.Pivot()));
}

void Image::FillMesh(MeshBuilder& mesh) {
  const Sprite* sprite = ShownSprite();
  const Picture picture{DrawnRect(), sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, Color32::From(GetColor())};
  // Written as a negation so that a size that is not a number ends here too.
  if (!(picture.rect.width > 0 && picture.rect.height > 0)) return;

  if (_kind == Kind::Sliced && sprite) {
    AddSliced(mesh, picture, *sprite, _fillCenter);
  } else if (_kind != Kind::Filled || _fillAmount == 1) {
    // Also draws a sliced image that has no sprite, and a full fill, which needs no cutting.
    mesh.AddQuad(picture.rect, picture.color, picture.uv);
  } else if (_fillMethod == FillMethod::Radial) {
    // Each origin is a quarter turn after the one before, starting from 180 degrees. Starts at
    // multiples of 90 make the 45 degree steps land on corners and the middles of sides.
    AddRadialFill(mesh, picture, 180 + 90.0f * static_cast<int>(_fillOrigin), _fillClockwise, _fillAmount);
  } else if (_fillAmount > 0) {
    // The comparison with Vertical serves as the axis: 0 for x, 1 for y.
    AddStraightFill(mesh, picture, _fillMethod == FillMethod::Vertical, _fillOrigin >= FillOrigin::Right, _fillAmount);
  }
}

}  // namespace parlour
