#pragma once

#include "platform/assets/asset.h"

namespace parlour {

/// The content of a file that no other importer takes.
class TextAsset final : public Asset {
  PARLOUR_CLASS(TextAsset, Asset, "Engine.TextAsset");

  explicit TextAsset(std::string bytes) : bytes(std::move(bytes)) {}
  std::string Text() const;

  const std::string bytes;
};

}  // namespace parlour
