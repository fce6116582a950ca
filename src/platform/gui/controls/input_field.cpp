/*
 * Edits text that a label shows in part. Keystrokes, pasted text, compositions and pointer events
 * act on `_buffer`; Refresh then lays out the whole shown text in `_whole`, chooses a window
 * around the caret and gives the label that part alone. Positions in `_buffer` and `_whole` count
 * from the start of the text, those in the label's generator from `_window.start`. During editing,
 * LateUpdate follows a drag and draws the caret, selection and underline. Changes typed by the
 * user end in Commit, which refreshes before listeners run.
 */
#include "platform/gui/controls/input_field.h"

#include <utf8proc.h>

#include "base/utf.h"
#include "platform/device/text_entry.h"
#include "platform/gui/canvas.h"
#include "platform/gui/events/event_system.h"
#include "platform/gui/screen_points.h"

namespace parlour {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1.1f;
constexpr int kMaxLength = TextGenerator::kMaxCharacters / 2;
// Lies beyond the end of a line, so that Home and End reach its first or last cursor.
constexpr float kFarOff = 1e9f;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool IsAlphanumeric(char32_t character) {
  // Setting the bit 0x20 turns ASCII capitals into small letters, 0x41 into 0x61, so one range
  // covers both.
  return IsDigit(character) || ((character | 0x20) >= 'a' && (character | 0x20) <= 'z');
}

bool IsLetter(char32_t character) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  // The range takes in letters and combining marks, so an accent entered as a character of its own
  // passes too.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_ME;
}

bool Has(std::u32string_view text, char32_t character) { return text.find(character) != text.npos; }

/// Whether the character may come between `before` and `after`.
bool Suits(InputField::ContentType type, std::u32string_view before, char32_t character, std::u32string_view after) {
  using enum InputField::ContentType;
  // Admits a mark that the text does not contain yet, such as the one decimal point of a number.
  const auto isFirst = [&](char32_t mark) { return character == mark && !Has(before, mark) && !Has(after, mark); };
  const bool repeats = before.ends_with(character) || after.starts_with(character);
  switch (type) {
    case Integer:
    case Decimal:
      // Nothing may come before a minus sign: with the caret at the start of "-5", a 3 is refused.
      if (after.starts_with('-')) return false;
      return IsDigit(character) || (character == '-' && before.empty()) || (type == Decimal && isFirst('.'));
    case Alphanumeric: return IsAlphanumeric(character);
    // A separator needs something before it and may not touch its like, so "Ann" takes one space
    // after it but not two.
    case Name: return IsLetter(character) || (Has(U" '-·", character) && !before.empty() && !repeats);
    case EmailAddress:
      return IsAlphanumeric(character) || isFirst('@') || (character == '.' && !repeats) ||
             Has(U"!#$%&'*+-/=?^_`{|}~", character);
    case Pin: return IsDigit(character);
    default: return true;
  }
}

/// From the cursor before `from` to the one before `to`, one rectangle a line.
std::vector<Rect> Cover(const TextGenerator& text, int from, int to) {
  std::vector<Rect> rects;
  const auto& characters = text.Characters();
  for (const PlacedLine& line : text.Lines()) {
    const int first = std::max(from, line.start);
    // `to` is exclusive, so an empty range gives a `last` before `first` and no rectangle. On a
    // line that starts at 4, the range from 2 to 5 covers just the character at 4.
    const int last = std::min({to, text.EndOf(line), static_cast<int>(characters.size())}) - 1;
    if (first > last) continue;
    rects.push_back(Rect::Between({characters[first].cursor.x, line.top - line.height},
                                  {characters[last].cursor.x + characters[last].width, line.top}));
  }
  return rects;
}

// Relies on the generator having at least one character entry, since the upper bound is the last
// index.
int Inside(const TextGenerator& text, int position) {
  return std::clamp(position, 0, static_cast<int>(text.Characters().size()) - 1);
}

Rect OnScreen(const Graphic& graphic, const Rect& rect) {
  const Canvas* canvas = graphic.GetCanvas();
  const auto project = [&](Vector2 point) {
    return ScreenPoints::FromWorld(graphic.GetTransform().PointToWorld({point, 0}),
                                   canvas ? canvas->EventCamera() : nullptr);
  };
  return Rect::Between(project(rect.Min()), project(rect.Max()));
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField, Selectable>& type) {
  type.Property("label", &Self::Label, &Self::SetLabel, kSaved | kScript)
      .Property("placeholder", &Self::Placeholder, &Self::SetPlaceholder, kSaved | kScript)
      .Property("contentType", &Self::GetContentType, &Self::SetContentType, kSaved | kScript)
      .Property("lineType", &Self::GetLineType, &Self::SetLineType, kSaved | kScript)
      .Field("characterLimit", &Self::characterLimit, kSaved | kScript)
      .Field("readOnly", &Self::readOnly, kSaved | kScript)
      .Field("selectionColor", &Self::selectionColor, kSaved | kScript)
      .Property("text", &Self::GetText, &Self::SetText, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Field("onEndEdit", &Self::onEndEdit, kSaved | kScript)
      .Field("onSubmit", &Self::onSubmit, kSaved | kScript)
      .Field("onValidateInput", &Self::onValidateInput, kScript)
      .Names("text, position, character")
      .Property("isEditing", &Self::IsEditing)
      .Property("caretPosition", &Self::CaretPosition, &Self::SetCaretPosition, kScript)
      .Property("anchorPosition", [](const Self& self) { return self._buffer.Anchor(); })
      .Method("SetTextSilently", &Self::SetTextSilently)
      .Names("text")
      .Method("BeginEditing", &Self::BeginEditing)
      .Method("EndEditing", &Self::EndEditing)
      .Method("SelectText", &Self::SelectText)
      .Names("anchor, caret");
}

std::string InputField::GetText() const { return ToUtf8(_buffer.Text()); }

void InputField::SetText(std::string_view text) {
  const std::u32string before = _buffer.Text();
  SetTextSilently(text);
  // What counts is the text after filtering: without a validator, setting "1a" on an Integer field
  // that holds "1" invokes nothing.
  if (_buffer.Text() != before) onValueChanged->Invoke(GetText());
}

void InputField::SetTextSilently(std::string_view text) {
  // Characters go one by one into an empty buffer, so that each is judged against those admitted
  // before it. A validator is not called here, but having one turns off the check by content type.
  EditBuffer admitted;
  for (const char32_t character : ToUtf32(text)) {
    if (Admits(admitted, character, !onValidateInput)) admitted.Replace({&character, 1});
  }
  // An equal text leaves the buffer as it is, with its caret and selection.
  if (admitted.Text() != _buffer.Text()) Change(_buffer, std::move(admitted));
}

void InputField::BeginEditing() {
  if (_editing || !IsUsable()) return;
  // Selecting comes first, so that the field that is being left ends its text entry before this one's begins.
  Select();
  // Selecting can lead through OnSelect back into this method, or run code that changes the field
  // or the selection, so everything is checked again.
  if (_editing || !IsUsable() || EventSystem::Selected() != &Owner()) return;
  _editing = true;
  // Escape puts this text back.
  _textBeforeEditing = GetText();
  if (!readOnly) TextEntry::Begin();
  SelectText(0, _buffer.Length());
}

void InputField::EndEditing() {
  // Clearing the flag first makes nested or repeated calls return here, so `onEndEdit` is invoked
  // once for each editing.
  if (!std::exchange(_editing, false)) return;
  TextEntry::End();
  _composition.clear();
  // Together with the caret that Refresh takes as 0 outside editing, this shows the text from its
  // beginning again.
  _window = {};
  Refresh();
  onEndEdit->Invoke(GetText());
}

void InputField::SelectText(int anchor, int caret) {
  _buffer.Select(anchor, caret);
  Refresh();
}

void InputField::OnPointerDown(PointerEventData& event) {
  // The press may select the field, and this flag then keeps OnSelect from beginning the editing,
  // which is left to OnPointerClick.
  _pressing = true;
  Selectable::OnPointerDown(event);
  _pressing = false;
  if (!_editing || !Accepts(event)) return;
  _buffer.MoveCaret(PositionOf(event), Input::IsKeyHeld(KeyCode::LeftShift) || Input::IsKeyHeld(KeyCode::RightShift));
  // A secret field selects everything, as selecting a word would show where its blanks are.
  if (event.clickCount > 1) IsSecret() ? _buffer.Select(0, _buffer.Length()) : _buffer.SelectWordAtCaret();
  Refresh();
}

void InputField::OnPointerClick(PointerEventData& event) {
  if (_editing || !Accepts(event)) return;
  // Read before BeginEditing, whose refresh may move the window and so change what lies under the
  // pointer. The caret set afterwards replaces the selection of the whole text.
  const int position = PositionOf(event);
  BeginEditing();
  SetCaretPosition(position);
}

void InputField::OnDrag(PointerEventData& event) {
  if (_editing && Accepts(event)) _drag = &event;
}

void InputField::OnSelect(EventData&) {
  if (!_pressing) BeginEditing();
}

void InputField::OnUpdateSelected(EventData& event) {
  if (!_editing) return;
  event.Use();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (!stroke.text.empty()) _composition.clear();
    // While it composes, the keys are the input method's.
    if (_composition.empty()) Handle(stroke);
    // Return, Escape or a listener may have ended the editing, and the remaining strokes are then
    // dropped.
    if (!_editing) return;
  }

  const std::u32string composition = readOnly ? U"" : ToUtf32(Input::Composition());
  // The composition stays out of `_buffer` and is merged in by ShownText, so an unchanged one
  // needs no work.
  if (std::exchange(_composition, composition) == composition) return;
  const std::u32string before = _buffer.Text();
  // A composition takes the place of the selection, just as typed text would.
  if (!composition.empty()) _buffer.Replace({});
  Commit(before);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEditing();
}

void InputField::LateUpdate() {
  if (_editing && !IsUsable()) return EndEditing();
  // The window was chosen for the old rectangle, so a changed one needs a new layout.
  if (_label && _label->GetRectTransform().GetRect() != _labelRect) Refresh();
  if (!_editing) return;
  // Here rather than in OnDrag, so that a pointer that rests outside the field goes on scrolling it.
  if (_drag && _drag->draggedObject != &Owner()) _drag = nullptr;
  if (_drag) SelectText(_buffer.Anchor(), PositionOf(*_drag));
  ShowMarks();
}

void InputField::Handle(const Keystroke& stroke) {
  using enum KeyCode;
  const auto moveTo = [&](int position) { SelectText(stroke.shift ? _buffer.Anchor() : position, position); };
  // Without shift, Left and Right first go to the edge of a selection instead of taking a step.
  const bool collapses = _buffer.HasSelection() && !stroke.shift;
  // Word steps in a secret field would give away its blanks.
  const bool byWord = stroke.control && !IsSecret();
  switch (stroke.key) {
    case None: return Enter(stroke.text);
    case Backspace: return Erase(-1, byWord);
    case Delete: return Erase(1, byWord);
    case Left: return moveTo(collapses ? _buffer.SelectionStart() : _buffer.StepFromCaret(-1, byWord));
    case Right: return moveTo(collapses ? _buffer.SelectionEnd() : _buffer.StepFromCaret(1, byWord));
    case Up: return moveTo(PositionOnLine(-1, std::nullopt));
    case Down: return moveTo(PositionOnLine(1, std::nullopt));
    case Home: return moveTo(stroke.control ? 0 : PositionOnLine(0, -kFarOff));
    case End: return moveTo(stroke.control ? _buffer.Length() : PositionOnLine(0, kFarOff));
    case Return:
      if (_lineType == LineType::MultiLine) return Enter("\n");
      // The key may still be repeating from beginning the editing.
      if (!Input::WasKeyPressed(Return)) return;
      // Guarded, because the editing has to end even if a listener throws.
      Guarded([&] { onSubmit->Invoke(GetText()); });
      return EndEditing();
    // Restoring a different text invokes `onValueChanged`, and `onEndEdit` follows with the
    // restored text.
    case Escape: Guarded([&] { SetText(_textBeforeEditing); }); return EndEditing();
    default:
      if (stroke.control) HandleShortcut(stroke.key);
  }
}

void InputField::HandleShortcut(KeyCode key) {
  if (key == KeyCode::A) SelectText(0, _buffer.Length());
  if (key == KeyCode::V) Enter(Clipboard::Text());
  if ((key == KeyCode::C || key == KeyCode::X) && _buffer.HasSelection() && !IsSecret()) {
    Clipboard::SetText(ToUtf8(_buffer.Selection()));
    // There is a selection here, so the direction has no effect. In a read-only field Erase
    // returns at once, and cutting merely copies.
    if (key == KeyCode::X) Erase(1, false);
  }
}

void InputField::Erase(int direction, bool byWord) {
  if (readOnly) return;
  const std::u32string before = _buffer.Text();
  // Without a selection, moving the caret with the anchor held selects what is to be deleted. At
  // the edge of the text this stays empty, and Commit finds no change.
  if (!_buffer.HasSelection()) _buffer.MoveCaret(_buffer.StepFromCaret(direction, byWord), true);
  _buffer.Replace({});
  Commit(before);
}

void InputField::Enter(std::string_view text) {
  if (readOnly) return;
  // The validator may do anything to the field, so the work is done on a copy.
  EditBuffer edited = _buffer;
  edited.Replace({});
  bool entered = false;
  for (const char32_t typed : ToUtf32(text)) {
    std::u32string characters(1, typed);
    const bool validates = static_cast<bool>(onValidateInput);
    // The validator sees the text as edited so far and may return no character, another one or
    // several. These still have to pass the limits on length and control characters, but not the
    // content type.
    if (validates) characters = ToUtf32(onValidateInput(ToUtf8(edited.Text()), edited.Caret(), ToUtf8(characters)));
    for (const char32_t character : characters) {
      if (!Admits(edited, character, !validates)) continue;
      edited.Replace({&character, 1});
      entered = true;
    }
  }
  // The copy is taken over whole or not at all: when nothing was admitted, the selected text
  // survives. The validator may have destroyed the field, hence the second condition. The old
  // buffer that `exchange` returns lives until Commit is done with its text.
  if (entered && !IsDestroyed()) Commit(std::exchange(_buffer, edited).Text());
}

bool InputField::Admits(const EditBuffer& buffer, char32_t character, bool byContentType) const {
  // A `characterLimit` of 0 or less leaves `kMaxLength` as the sole limit.
  if (buffer.Length() >= kMaxLength || (characterLimit > 0 && buffer.Length() >= characterLimit)) return false;
  // A line break needs a field that wraps; the other control characters are refused in both kinds.
  if (character == '\n' ? !Wraps() : character < ' ' || character == 0x7F) return false;
  const std::u32string_view text = buffer.Text();
  return !byContentType || Suits(_contentType, text.substr(0, buffer.Caret()), character, text.substr(buffer.Caret()));
}

void InputField::Commit(const std::u32string& before) {
  // Comes before the event, so that listeners find the label up to date and may change the field
  // again.
  Refresh();
  if (_buffer.Text() != before) onValueChanged->Invoke(GetText());
}

int InputField::PositionOf(const PointerEventData& event) const {
  // During a composition the label holds characters that the buffer lacks, so its positions do not
  // match and the caret stays put.
  const auto point = _label && _composition.empty() ? event.PointIn(_label->GetRectTransform()) : std::nullopt;
  if (!point) return _buffer.Caret();
  // Just beyond the window, so that dragging out of the field scrolls it.
  const bool before = Wraps() ? point->y > _labelRect.Max().y : point->x < _labelRect.x;
  const bool after = Wraps() ? point->y < _labelRect.y : point->x > _labelRect.Max().x;
  // With a window from 10 to 30, a pointer before it gives 9 and one after it 31.
  if (before && _window.start > 0) return _window.start - 1;
  if (after && _window.end < _buffer.Length()) return _window.end + 1;
  return _window.start + _label->Generator().CharacterAt(*point);
}

int InputField::PositionOnLine(int linesDown, std::optional<float> x) const {
  // Nothing has been laid out yet, as in a field without a label.
  if (_whole.Lines().empty()) return _buffer.Caret();
  const int caret = Inside(_whole, _buffer.Caret());
  // Moving above the first line leads to the start of the text, and below the last line to its
  // end.
  const int index = _whole.LineOf(caret) + linesDown;
  if (index < 0) return 0;
  if (index >= std::ssize(_whole.Lines())) return _buffer.Length();
  const PlacedLine& line = _whole.Lines()[index];
  // Half the line's height below its top keeps the point within that line. Without a given `x`,
  // the caret's own column is used.
  return _whole.CharacterAt({x.value_or(_whole.Characters()[caret].cursor.x), line.top - line.height / 2});
}

std::u32string InputField::ShownText() const {
  std::u32string shown = _buffer.Text();
  shown.insert(_buffer.Caret(), _composition);
  // One star for each code point keeps positions in the shown text equal to those in the buffer.
  if (IsSecret()) shown.assign(shown.size(), '*');
  return shown;
}

void InputField::Refresh() {
  if (!IsAwake() || IsDestroyed()) return;
  const std::u32string shown = ShownText();
  if (_placeholder) _placeholder->SetEnabled(shown.empty());
  if (!_label) return;

  TextSettings settings = _label->Settings();
  // Markup that is typed has to appear as typed, or positions would no longer match the
  // characters.
  settings.richText = false;
  settings.horizontalOverflow = Wraps() ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  // The layout must run past the rectangle, because the window is chosen from the whole text.
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  _labelRect = _label->GetRectTransform().GetRect();
  _whole = TextGenerator(ToUtf8(shown), settings, _labelRect);

  const int start = Inside(_whole, _window.start);
  const int caret = _editing ? Inside(_whole, _buffer.Caret() + static_cast<int>(_composition.size())) : 0;
  _window = Wraps() ? TextWindow::OverLines(_whole, start, caret, _labelRect.height)
                    : TextWindow::AlongLine(_whole, start, caret, _labelRect.width);
  std::u32string visible = shown.substr(_window.start, _window.end - _window.start);
  // A break at the window's end would open an empty line in the label. At the end of the whole
  // text it stays, since the caret may stand on that line.
  if (_window.end < std::ssize(shown) && visible.ends_with('\n')) visible.pop_back();
  _label->SetSettings(settings);
  _label->SetText(ToUtf8(visible));

  // Restarting the blink keeps the caret visible right after a change.
  _blinkStart = GameTime::Unscaled();
  // The old marks belong to the old layout; during editing, LateUpdate puts up new ones.
  if (_marks) _marks->Show({});
}

void InputField::ShowMarks() {
  if (!_label) return;
  const TextGenerator& text = _label->Generator();
  // The label holds just the window, so positions are shifted by its start: 25 in the buffer is 15
  // for a window from 10.
  const int composed = _buffer.Caret() - _window.start;
  const int caret = Inside(text, composed + static_cast<int>(_composition.size()));
  const PlacedLine& line = text.Lines()[text.LineOf(caret)];
  const Rect caretRect{text.Characters()[caret].cursor.x, line.top - line.height, kCaretWidth, line.height};
  // Reported even while the caret is dark or hidden by a selection, so text entry knows the place
  // throughout.
  TextEntry::PlaceCaret(OnScreen(*_label, caretRect));

  std::vector<EditMarks::Mark> marks;
  for (const Rect& rect :
       Cover(text, _buffer.SelectionStart() - _window.start, _buffer.SelectionEnd() - _window.start)) {
    marks.push_back({rect, selectionColor});
  }
  for (const Rect& rect : Cover(text, composed, caret)) {
    // A thin strip along the bottom of each line underlines the composition.
    marks.push_back({{rect.x, rect.y, rect.width, kCaretWidth}, _label->GetColor()});
  }
  // Lit for the first 0.55 of every 1.1 seconds since the last refresh.
  const bool lit = std::fmod(GameTime::Unscaled() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  if (lit && !_buffer.HasSelection()) marks.push_back({caretRect, _label->GetColor()});
  _marks = &EditMarks::Over(*_label);
  _marks->Show(std::move(marks));
}

}  // namespace parlour
