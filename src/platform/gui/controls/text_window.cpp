#include "platform/gui/controls/text_window.h"

namespace parlour {
namespace {

/// Among the places 0 to `last`, a longest run from about `first` that holds `kept` and that `fits`.
template <class Fits>
std::pair<int, int> Slide(int first, int kept, int last, Fits fits) {
  first = std::min(first, kept);
  while (first < kept && !fits(first, kept)) ++first;
  int end = kept;
  while (end < last && fits(first, end + 1)) ++end;
  while (end == last && first > 0 && fits(first - 1, end)) --first;
  return {first, end};
}

int LengthOf(const TextGenerator& text) { return static_cast<int>(text.Characters().size()) - 1; }

}  // namespace

TextWindow TextWindow::AlongLine(const TextGenerator& whole, int start, int caret, float width) {
  const auto& characters = whole.Characters();
  const auto [first, end] = Slide(start, std::min(caret, LengthOf(whole)), LengthOf(whole), [&](int from, int to) {
    return characters[to].cursor.x - characters[from].cursor.x <= width;
  });
  return {first, end};
}

TextWindow TextWindow::OverLines(const TextGenerator& whole, int start, int caret, float height) {
  const auto& lines = whole.Lines();
  const int lastLine = static_cast<int>(lines.size()) - 1;
  const auto [first, last] = Slide(whole.LineOf(start), whole.LineOf(caret), lastLine, [&](int from, int to) {
    return lines[from].top - lines[to].top + lines[to].height <= height;
  });
  return {lines[first].start, last == lastLine ? LengthOf(whole) : lines[last + 1].start};
}

}  // namespace parlour
