#pragma once

#include "client/util/custom_asset_holder.h"
#include "platform/render/sprite.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Sprites under keys, as two parallel lists.
class SpriteAtlas final : public ScriptComponent {
  PARLOUR_CLASS(SpriteAtlas, ScriptComponent, "SpriteAtlas");

  /// The sprite at the key's first position, or null.
  Sprite* Find(std::string_view key) const;

  std::vector<std::string> keys;
  std::vector<Ref<Sprite>> values;
};

/// Sprites by name, from a data asset or else from a list of its own.
class SpriteHolder final : public ScriptComponent {
  PARLOUR_CLASS(SpriteHolder, ScriptComponent, "SpriteHolder");

  class Injection final : public Object {
    PARLOUR_CLASS(Injection, Object, "SpriteHolder.Injection");

    std::string name;
    Ref<Sprite> value;
  };

  Sprite* FindSpriteByName(std::string_view name) const;

  Ref<CustomAssetHolder::AssetData> assetData;
  /// Injections are matched by their sprites' own names.
  bool useAssetName = false;
  std::vector<Ref<Injection>> injections;
};

}  // namespace parlour
