/*
 * Swaps the emoji of a text for placeholder characters before layout, and remembers where they
 * stand. When the mesh is filled, each placeholder with a cell in the index is shown as that
 * emoji.
 */
#include "client/ui/text/emoji_text.h"

#include "base/log.h"
#include "platform/gui/text/emoji_sheet.h"

namespace parlour {

std::string EmojiText::ShownText() {
  if (!std::exchange(_askedForIndex, true)) Guarded(EmojiUtil::EmojiIndex);
  _hadIndex = !EmojiUtil::emojiIndex.empty();
  _placeholders.clear();
  if (!_hadIndex || !Settings().richText) return GetText();
  EmojiUtil::SplitText split = EmojiUtil::SplitEmoji(GetText());
  _placeholders = std::move(split.placeholders);
  return split.placed.empty() ? GetText() : split.placed;
}

void EmojiText::FillMesh(MeshBuilder& mesh) {
  const EmojiUtil::Index& index = EmojiUtil::emojiIndex;
  // True when the index has been filled or emptied since the text was split. The placeholders are
  // then out of date, so the text has to be split again.
  if (_askedForIndex && _hadIndex == index.empty()) MarkTextDirty();
  Text::FillMesh(mesh);
  for (const auto& [character, key] : _placeholders) {
    const auto found = index.find(key);
    if (const EmojiInfo* cell = found == index.end() ? nullptr : found->second.Get()) {
      ShowEmoji(mesh, character, {cell->x, cell->y, cell->size, cell->size});
    }
  }
}

}  // namespace parlour
