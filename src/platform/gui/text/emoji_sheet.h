#pragma once

#include <optional>
#include <unordered_map>

#include "platform/gui/mesh_builder.h"
#include "platform/render/texture.h"

namespace parlour {

/// Draws a text's glyphs, and its property "_EmojiTex" wherever the second texture coordinate is not zero.
inline constexpr const char* kEmojiShader = "Built-in/Emoji";
inline constexpr const char* kEmojiTexture = "_EmojiTex";

/// Turns the quad of a text's character into a square that shows `cell` of the emoji texture. A character that has no
/// quad is passed over.
void ShowEmoji(MeshBuilder& mesh, size_t character, const Rect& cell);

/// A square texture of cells, filled with emoji from the device's colour font as they are asked for. Main thread only.
class EmojiSheet {
 public:
  static constexpr int kCellSide = 64;

  explicit EmojiSheet(int cellsAcross);

  Texture2D& Page() const { return *_page; }
  /// In texture coordinates. None when the font lacks the character, the device has no such font or the sheet is full.
  std::optional<Rect> CellOf(char32_t character);

 private:
  int _cellsAcross;
  Ref<Texture2D> _page;
  std::unordered_map<char32_t, Rect> _cells;
};

}  // namespace parlour
