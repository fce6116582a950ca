#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace parlour {

/// A code point of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  /// It is a part of a tag, and is not shown.
  bool isTag = false;
  bool bold = false;
  bool italic = false;
  std::optional<int> size;
  std::optional<Color> color;
};

/// One entry for every code point. The tags are <b>, <i>, <color=...> and <size=...>, each with its closing tag. One
/// that is never closed lasts to the end; whatever is not a tag that makes sense where it stands is ordinary text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text);
/// The same for a text in which nothing is a tag.
std::vector<StyledCharacter> ReadPlainText(std::string_view text);

}  // namespace parlour
