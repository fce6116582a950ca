/*
 * Turns the bytes of a picture into a texture and the sprites cut from it. The file's settings are
 * read into a PictureSettings, which sets up the texture and also serves as the settings of a
 * single sprite when it lists none. The texture is added first, since each sprite is cut from it.
 */
#include "platform/render/picture_import.h"

#include "platform/render/sprite.h"

namespace parlour {
namespace {

class SpriteSettings : public Object {
  PARLOUR_CLASS(SpriteSettings, Object, "Engine.SpriteSettings") {
    type.Field("name", &SpriteSettings::name, kSaved)
        .Field("rect", &SpriteSettings::rect, kSaved)
        .Field("pivot", &SpriteSettings::pivot, kSaved)
        .Field("pixelsPerUnit", &SpriteSettings::pixelsPerUnit, kSaved)
        .Field("border", &SpriteSettings::border, kSaved);
  }

  Ref<Sprite> Cut(Texture2D& texture) const {
    // Without a `rect` the sprite covers the whole texture: for one of 64x32 that is from (0, 0)
    // to (64, 32).
    const Rect whole = Rect::Between({0, 0}, texture.Size());
    const auto sprite = New<Sprite>(texture, rect.value_or(whole), pivot, pixelsPerUnit, border);
    sprite->SetName(name);
    return sprite;
  }

  std::string name;
  std::optional<Rect> rect;
  Vector2 pivot{0.5f};
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  Vector4 border{0};
};

class PictureSettings final : public SpriteSettings {
  PARLOUR_CLASS(PictureSettings, SpriteSettings, "Engine.PictureSettings") {
    type.Field("filter", &PictureSettings::filter, kSaved)
        .Field("wrap", &PictureSettings::wrap, kSaved)
        .Field("mipmaps", &PictureSettings::mipmaps, kSaved)
        .Field("sprites", &PictureSettings::sprites, kSaved);
  }

  FilterMode filter = FilterMode::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  bool mipmaps = false;
  std::vector<Ref<SpriteSettings>> sprites;
};

}  // namespace

void ImportPicture(AssetImport& file) {
  const auto settings = New<PictureSettings>();
  // A file without settings keeps the defaults: bilinear, clamped, no mipmaps and one sprite of
  // the whole picture.
  if (file.settings) AtPlace("settings", [&] { JsonReader().ReadFields(*settings, *file.settings); });

  // The pixels are decoded in the background, while the caller goes on.
  Texture2D& texture = file.Add(New<Texture2D>(PendingPicture(std::move(file.bytes)), settings->mipmaps));
  texture.filterMode = settings->filter;
  texture.wrapMode = settings->wrap;
  // The settings' own `rect`, `pivot` and `border` count only here; as soon as the list has an
  // entry they are ignored.
  if (settings->sprites.empty()) file.Add(settings->Cut(texture));
  for (const Ref<SpriteSettings>& sprite : settings->sprites) {
    AtPlace(fmt::format("sprite \"{}\"", sprite->name), [&] { file.Add(sprite->Cut(texture)); });
  }
}

}  // namespace parlour
