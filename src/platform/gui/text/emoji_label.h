#pragma once

#include "platform/gui/text/text.h"

namespace parlour {

/// A text that takes its emoji from the device's colour font, and needs no content for them. Each is one code point:
/// joiners, skin tones and variation selectors are left out. It sets its own material.
class EmojiLabel final : public Text {
  PARLOUR_CLASS(EmojiLabel, Text, "EmojiLabel.Label") {}

 private:
  std::string ShownText() override;
  void FillMesh(MeshBuilder& mesh) override;

  /// The places of the emoji among the characters shown.
  std::vector<std::pair<size_t, char32_t>> _emoji;
};

}  // namespace parlour
