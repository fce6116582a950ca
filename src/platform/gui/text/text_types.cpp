/*
 * Registers the text types and sends the files of three font extensions to one importer, which
 * makes a Font of each.
 */
#include "platform/gui/text/text_types.h"

#include "platform/gui/text/emoji_label.h"
#include "platform/gui/text/generated_text.h"
#include "platform/gui/text/text.h"

namespace parlour {
namespace {

// The bytes are moved into the font, so later code cannot count on finding them here.
void ImportFont(AssetImport& file) { file.Add(New<Font>(std::move(file.bytes))); }

constexpr Importer kImporters[] = {
    {".ttf", kTypeList<Font>, &ImportFont},
    {".ttc", kTypeList<Font>, &ImportFont},
    {".otf", kTypeList<Font>, &ImportFont},
};

}  // namespace

TypeList TextTypes() {
  return kTypeList<Font, FontStyle, TextAnchor, HorizontalWrapMode, VerticalWrapMode, Text, GeneratedCharacter,
                   GeneratedLine, GeneratedText, EmojiLabel>;
}

std::span<const Importer> TextImporters() { return kImporters; }

}  // namespace parlour
