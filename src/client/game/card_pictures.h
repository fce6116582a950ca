#pragma once

#include "platform/assets/resources.h"
#include "platform/render/sprite.h"

// The pictures of the playing cards, among the built-in resources. Each is none when there is no such picture.

namespace parlour {

inline Ref<Texture> CardFace(const std::string& name) { return Resources::Load<Texture>("FlipCards/" + name); }

inline Ref<Texture> CardFaceWithoutNumbers(const std::string& name) {
  return Resources::Load<Texture>("FlipCardsNoNum/" + name);
}

inline Ref<Sprite> CardSprite(const std::string& name) { return Resources::Load<Sprite>("SSS/Cards/" + name); }

}  // namespace parlour
