#pragma once

#include <algorithm>
#include <string>

namespace parlour {

/// A text with a caret and a selection, which runs from the anchor to the caret. Positions count code points, and any
/// that is given is brought inside the text.
class EditBuffer {
 public:
  const std::u32string& Text() const { return _text; }
  int Length() const { return static_cast<int>(_text.size()); }
  /// Leaves the caret at the end.
  void Assign(std::u32string text);

  int Caret() const { return _caret; }
  int Anchor() const { return _anchor; }
  int SelectionStart() const { return std::min(_caret, _anchor); }
  int SelectionEnd() const { return std::max(_caret, _anchor); }
  bool HasSelection() const { return _caret != _anchor; }
  std::u32string Selection() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  void Select(int anchor, int caret);
  void MoveCaret(int position, bool selecting) { Select(selecting ? _anchor : position, position); }
  /// Puts the text in the selection's place, and the caret after it.
  void Replace(std::u32string_view text);

  /// The position one character, as a reader counts them, or one word, before (-1) or after (1) the caret.
  int StepFromCaret(int direction, bool byWord) const;
  void SelectWordAtCaret();

 private:
  bool IsBoundary(int position, bool ofWord) const;

  std::u32string _text;
  int _caret = 0;
  int _anchor = 0;
};

}  // namespace parlour
