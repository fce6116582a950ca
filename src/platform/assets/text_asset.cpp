/*
 * Gives scripts the file's bytes as they are, and a text that is decoded anew on each read.
 */
#include "platform/assets/text_asset.h"

#include "base/utf.h"

namespace parlour {

void TextAsset::Describe(TypeBuilder<TextAsset, Asset>& type) {
  type.Property("text", &TextAsset::Text).Property("bytes", [](const TextAsset& self) { return ByteView(self.bytes); });
}

std::string TextAsset::Text() const { return DecodeText(bytes); }

}  // namespace parlour
