/*
 * Splits UTF-8 text into code points and gives each the style that the tags around it call for.
 * The reader goes through the text once; at a '<' it offers what stands before the next '>' to a
 * set of stacks, one for each kind of tag, whose tops are the current style. The characters of an
 * accepted tag stay in the result, marked as such, so indices still count the code points of the
 * text.
 */
#include "platform/gui/text/markup.h"

#include "base/text.h"
#include "base/utf.h"

namespace parlour {
namespace {

constexpr size_t kMaxTagLength = 48;

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open. Each kind nests by itself, so tags that cross do no harm.
class OpenTags {
 public:
  /// Takes what stands between the angle brackets. False when that is no tag here.
  bool Take(std::string_view tag) {
    // ValueOf returns views into this string, so it has to outlive the parsing of the value.
    const std::string lower = ToLower(tag);
    if (lower == "b") return Open(_bolds, std::optional(true));
    if (lower == "i") return Open(_italics, std::optional(true));
    if (lower.starts_with("size=")) return Open(_sizes, ParseNumber<int>(ValueOf(lower)));
    if (lower.starts_with("color=")) return Open(_colors, ParseHtmlColor(ValueOf(lower)));
    if (lower == "/b") return Close(_bolds);
    if (lower == "/i") return Close(_italics);
    if (lower == "/size") return Close(_sizes);
    if (lower == "/color") return Close(_colors);
    return false;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, false, !_bolds.empty(), !_italics.empty(), Innermost(_sizes), Innermost(_colors)};
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return Unquoted(Trim(tag.substr(tag.find('=') + 1))); }

  template <class T>
  static bool Open(std::vector<T>& open, const std::optional<T>& value) {
    // A value that does not parse opens nothing, and its tag remains ordinary text.
    if (value) open.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& open) {
    // A closing tag with nothing to close is ordinary text too.
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
  }

  std::vector<bool> _bolds;
  std::vector<bool> _italics;
  std::vector<int> _sizes;
  std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  for (size_t position = 0, tagEnd = 0; position < text.size();) {
    if (text[position] == '<') {
      // The '>' has to be among the 48 bytes after the '<', which bounds the search at each stray
      // '<'.
      const size_t length = text.substr(position + 1, kMaxTagLength).find('>');
      // For "<b>" at position 0 the length is 1 and tagEnd becomes 3, so the bytes 0 to 2 belong
      // to the tag.
      if (length != text.npos && tags.Take(text.substr(position + 1, length))) tagEnd = position + length + 2;
    }
    // Has to be settled before NextCodePoint moves the position on.
    const bool isTag = position < tagEnd;
    characters.emplace_back(tags.Style(NextCodePoint(text, position))).isTag = isTag;
  }
  return characters;
}

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (size_t position = 0; position < text.size();) characters.push_back({NextCodePoint(text, position)});
  return characters;
}

}  // namespace parlour
