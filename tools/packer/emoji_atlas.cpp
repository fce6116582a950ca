/*
 * Turns a list of emoji into a picture and a tab-separated index that gives the cell of each
 * character. The list leaves the tree as it is read, and the two made files take its place.
 */
#include "packer/emoji_atlas.h"

#include <cmath>

#include "base/utf.h"
#include "platform/gui/text/emoji_sheet.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

constexpr std::string_view kEmoji = ".emoji";

void AddEmojiAtlas(FileTree& sources, const std::string& name, std::u32string emoji) {
  // Spaces, line breaks and control characters only lay out the list.
  std::erase_if(emoji, [](char32_t code) { return code <= U' '; });
  // The sheet is the smallest square that has room: 10 emoji need a side of 4. An empty list still
  // gets a side of 1.
  EmojiSheet sheet(std::max(Truncate(std::ceil(std::sqrt(emoji.size()))), 1));
  std::string index = "key\temoji\tframes\tx\ty\tsize\n";
  for (const char32_t& code : emoji) {
    const std::optional<Rect> cell = sheet.CellOf(code);
    if (!cell) throw Error("the device has no colour emoji font with U+{:04X}", uint32_t{code});
    index += fmt::format("{:04x}\t{}\t1\t{}\t{}\t{}\n", uint32_t{code}, ToUtf8(std::u32string_view(&code, 1)), cell->x,
                         cell->y, cell->width);
  }
  if (!sources.emplace(name + ".txt", index).second ||
      !sources.emplace(name + "_atlas.png", sheet.Page().ToBitmap().EncodePng()).second) {
    throw Error("{0}.txt or {0}_atlas.png exists already", name);
  }
}

}  // namespace

void PrepareEmojiAtlases(FileTree& sources) {
  // The paths are gathered first, because the work below removes and adds entries of the map.
  std::vector<std::string> lists;
  for (const auto& [path, bytes] : sources) {
    if (path.ends_with(kEmoji)) lists.push_back(path);
  }
  for (const std::string& path : lists) {
    const std::string name = path.substr(0, path.size() - kEmoji.size());
    AtPlace(path, [&] { AddEmojiAtlas(sources, name, ToUtf32(DecodeText(sources.extract(path).mapped()))); });
  }
}

}  // namespace parlour
