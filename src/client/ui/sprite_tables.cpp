/*
 * Two lookups from a name to a sprite, both by a linear search that gives null when nothing fits.
 */
#include "client/ui/sprite_tables.h"

#include <algorithm>

namespace parlour {

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas, ScriptComponent>& type) {
  type.Field("keys", &Self::keys, kSaved | kScript).Field("values", &Self::values, kSaved | kScript);
}

Sprite* SpriteAtlas::Find(std::string_view key) const {
  // An unknown key gives keys.size(), which the check below rejects. It also covers lists of
  // unequal length: with 3 keys and 2 values the third key gives null.
  const size_t index = std::ranges::find(keys, key) - keys.begin();
  return index < std::min(keys.size(), values.size()) ? values[index].Get() : nullptr;
}

void SpriteHolder::Injection::Describe(TypeBuilder<Injection, Object>& type) {
  type.Constructor<>().Field("name", &Self::name, kSaved | kScript).Field("value", &Self::value, kSaved | kScript);
}

void SpriteHolder::Describe(TypeBuilder<SpriteHolder, ScriptComponent>& type) {
  type.Field("assetData", &Self::assetData, kSaved | kScript)
      .Field("useAssetName", &Self::useAssetName, kSaved | kScript)
      .Field("injections", &Self::injections, kSaved | kScript)
      .Method("FindSpriteByName", &Self::FindSpriteByName)
      .Names("name");
}

Sprite* SpriteHolder::FindSpriteByName(std::string_view name) const {
  if (const auto* entry = assetData ? assetData->GetAssetByKey(name) : nullptr) {
    // An asset of another class does not end the search; the injections are still tried.
    if (auto* sprite = Cast<Sprite>(entry->asset.Get())) return sprite;
  }
  for (const Ref<Injection>& entry : injections) {
    // Entries without a sprite are passed over, so a later one of the same name can still match.
    if (entry && entry->value && (useAssetName ? entry->value->Name() : entry->name) == name) return entry->value.Get();
  }
  return nullptr;
}

}  // namespace parlour
