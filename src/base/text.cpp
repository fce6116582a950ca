/*
 * Splits, replaces, trims and changes the case of text byte by byte. Split and Trim return views
 * into their argument, which must outlive them, while the others build new strings. Case mapping
 * touches ASCII letters alone and ignores the locale, so the bytes of longer UTF-8 sequences pass
 * through unchanged.
 */
#include "base/text.h"

#include <algorithm>

namespace parlour {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so it replaces nothing. Inserted text is not searched
  // again: "aaa" with "aa" to "b" gives "ba".
  for (size_t end; !from.empty() && (end = text.find(from)) != text.npos; text.remove_prefix(end + from.size())) {
    result.append(text.substr(0, end)).append(to);
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

}  // namespace parlour
