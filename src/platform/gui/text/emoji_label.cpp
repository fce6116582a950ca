#include "platform/gui/text/emoji_label.h"

#include "base/utf.h"
#include "platform/gui/text/emoji_sheet.h"

namespace parlour {
namespace {

constexpr int kCellsAcross = 32;
/// Takes the room of a square, and lines may break around it.
constexpr char32_t kPlaceholder = U'嗯';
/// The colour font has digits and other signs of ordinary text below this.
constexpr char32_t kFirstEmoji = 0x231A;

bool IsModifier(char32_t code) {
  return code == 0x200D || code == 0xFE0E || code == 0xFE0F || (code >= 0x1F3FB && code <= 0x1F3FF);
}

// Scripts can destroy the page and the material.

EmojiSheet& SharedSheet() {
  static auto& sheet = *new std::optional<EmojiSheet>;
  static auto& page = *new Ref<Texture2D>;
  if (!sheet || !page) page = &sheet.emplace(kCellsAcross).Page();
  return *sheet;
}

Material& SharedMaterial() {
  static auto& material = *new Ref<Material>;
  if (!material) material = New<Material>(*Shader::Find(kEmojiShader));
  material->SetTexture(kEmojiTexture, &SharedSheet().Page());
  return *material;
}

}  // namespace

std::string EmojiLabel::ShownText() {
  _emoji.clear();
  std::u32string shown;
  for (const char32_t code : ToUtf32(GetText())) {
    if (IsModifier(code)) continue;
    const bool isEmoji = code >= kFirstEmoji && SharedSheet().CellOf(code);
    if (isEmoji) _emoji.emplace_back(shown.size(), code);
    shown += isEmoji ? kPlaceholder : code;
  }
  return ToUtf8(shown);
}

void EmojiLabel::FillMesh(MeshBuilder& mesh) {
  Text::FillMesh(mesh);
  if (!_emoji.empty()) SetMaterial(&SharedMaterial());
  for (const auto& [character, code] : _emoji) {
    if (const auto cell = SharedSheet().CellOf(code)) ShowEmoji(mesh, character, *cell);
  }
}

}  // namespace parlour
