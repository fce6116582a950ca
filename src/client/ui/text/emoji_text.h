#pragma once

#include "client/ui/text/emoji_util.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// A text that shows the emoji of the atlas, when it is rich text and has the emoji material. Each is laid out as a
/// placeholder character, which stays as it is when the atlas lacks the emoji.
class EmojiText final : public Text {
  PARLOUR_CLASS(EmojiText, Text, "EmojiText") {}

 private:
  std::string ShownText() override;
  void FillMesh(MeshBuilder& mesh) override;

  bool _askedForIndex = false;
  /// Whether the index had entries when the text was split.
  bool _hadIndex = false;
  std::vector<EmojiUtil::Placeholder> _placeholders;
};

}  // namespace parlour
