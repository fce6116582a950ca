/*
 * Edits UTF-32 text through a caret and an anchor. Insertions and deletions both go through
 * Replace, while steps and word selection search outwards from the caret.
 */
#include "platform/gui/controls/edit_buffer.h"

#include <utf8proc.h>

namespace parlour {
namespace {

bool IsBlank(char32_t character) { return character == ' ' || character == '\n' || character == U'\u3000'; }

}  // namespace

void EditBuffer::Assign(std::u32string text) {
  _text = std::move(text);
  _caret = _anchor = Length();
}

void EditBuffer::Select(int anchor, int caret) {
  _anchor = std::clamp(anchor, 0, Length());
  _caret = std::clamp(caret, 0, Length());
}

void EditBuffer::Replace(std::u32string_view text) {
  const int start = SelectionStart();
  // Replacing "bc" in "abcd" with "x" gives "axd" and puts the caret at 2.
  _text.replace(start, SelectionEnd() - start, text);
  _caret = _anchor = start + static_cast<int>(text.size());
}

int EditBuffer::StepFromCaret(int direction, bool byWord) const {
  int position = _caret + direction;
  while (!IsBoundary(position, byWord)) position += direction;
  return std::clamp(position, 0, Length());
}

void EditBuffer::SelectWordAtCaret() {
  int start = _caret;
  int end = _caret;
  while (start > 0 && !IsBlank(_text[start - 1])) --start;
  while (end < Length() && !IsBlank(_text[end])) ++end;
  Select(start, end);
}

bool EditBuffer::IsBoundary(int position, bool ofWord) const {
  // Both ends and whatever lies beyond them count as boundaries, which ends the loop in
  // StepFromCaret and keeps the indices below in range.
  if (position <= 0 || position >= Length()) return true;
  // A word starts where a blank ends: going forward from 0 in "ab cd" stops at 3.
  if (ofWord) return IsBlank(_text[position - 1]) && !IsBlank(_text[position]);
  // Flags and joined emoji depend on what came before, which a short run-up covers.
  constexpr int kRunUp = 32;
  utf8proc_int32_t state = 0;
  bool breaks = true;
  for (int i = std::max(1, position - kRunUp); i <= position; ++i) {
    // The earlier results only feed `state`; the last one, just before `position`, is the answer.
    breaks = utf8proc_grapheme_break_stateful(_text[i - 1], _text[i], &state);
  }
  return breaks;
}

}  // namespace parlour
