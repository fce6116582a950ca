#pragma once

#include "platform/gui/controls/edit_buffer.h"
#include "platform/gui/controls/edit_marks.h"
#include "platform/gui/controls/selectable.h"
#include "platform/gui/controls/text_window.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// A text that the user edits. Editing begins with a click or with being selected by other means than a press, and ends
/// with Return, with Escape, which puts the earlier text back, or with the selection moving on.
/// Positions and lengths count code points.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public DragHandler,
                   public DeselectHandler,
                   public UpdateSelectedHandler,
                   public SubmitHandler {
  PARLOUR_CLASS(InputField, Selectable, "Engine.UI.InputField");

  /// Which characters it takes. Password and Pin, which takes digits, show stars and cannot be copied.
  enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Name, EmailAddress, Password, Pin };
  /// Both of the latter wrap, but Return ends the editing unless it is MultiLine.
  enum class LineType { SingleLine, MultiLineSubmit, MultiLine };
  PARLOUR_EVENT(ChangeEvent, "Engine.UI.InputField.ChangeEvent", const std::string&);

  std::string GetText() const;
  /// What the content type, the line type or the limit rules out is left out.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  /// The graphic that shows the text, whose string, overflow and rich text the field sets.
  Text* Label() const { return _label.Get(); }
  void SetLabel(Ref<Text> label) { Change(_label, std::move(label)); }
  /// Enabled while there is no text.
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Ref<Graphic> placeholder) { Change(_placeholder, std::move(placeholder)); }
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { Change(_contentType, type); }
  LineType GetLineType() const { return _lineType; }
  void SetLineType(LineType type) { Change(_lineType, type); }

  bool IsEditing() const { return _editing; }
  /// Selects the field and all its text.
  void BeginEditing();
  void EndEditing();
  int CaretPosition() const { return _buffer.Caret(); }
  void SetCaretPosition(int position) { SelectText(position, position); }
  void SelectText(int anchor, int caret);

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnSelect(EventData& event) override;
  void OnDeselect(EventData&) override { EndEditing(); }
  void OnUpdateSelected(EventData& event) override;
  void OnSubmit(EventData&) override { BeginEditing(); }

  /// 0 for none.
  int characterLimit = 0;
  bool readOnly = false;
  Color selectionColor{0.3f, 0.55f, 1, 0.4f};
  /// Takes the place of the content type's rule for what the user enters. It is given the text, the position and the
  /// character, and answers with what to insert: the character, another, or nothing.
  Callback<std::string(std::string, int, std::string)> onValidateInput;
  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();
  /// Whenever editing ends.
  Ref<ChangeEvent> onEndEdit = New<ChangeEvent>();
  /// Before onEndEdit, when it is Return that ends it.
  Ref<ChangeEvent> onSubmit = New<ChangeEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <class T>
  void Change(T& setting, T value) {
    setting = std::move(value);
    Refresh();
  }

  bool IsSecret() const { return _contentType == ContentType::Password || _contentType == ContentType::Pin; }
  bool Wraps() const { return _lineType != LineType::SingleLine; }

  void Handle(const Keystroke& stroke);
  void HandleShortcut(KeyCode key);
  void Erase(int direction, bool byWord);
  void Enter(std::string_view text);
  bool Admits(const EditBuffer& buffer, char32_t character, bool byContentType) const;
  /// Shows the buffer, and tells the listeners when its text differs from `before`.
  void Commit(const std::u32string& before);
  int PositionOf(const PointerEventData& event) const;
  int PositionOnLine(int linesDown, std::optional<float> x) const;

  std::u32string ShownText() const;
  void Refresh();
  void ShowMarks();

  EditBuffer _buffer;
  Ref<Text> _label;
  Ref<Graphic> _placeholder;
  ContentType _contentType = ContentType::Standard;
  LineType _lineType = LineType::SingleLine;

  bool _editing = false;
  /// A press is selecting the field.
  bool _pressing = false;
  Ref<PointerEventData> _drag;
  std::string _textBeforeEditing;
  std::u32string _composition;

  /// The layout of all that it would show if it had the room, and the rectangle that this was made for.
  TextGenerator _whole;
  Rect _labelRect;
  TextWindow _window;
  Ref<EditMarks> _marks;
  float _blinkStart = 0;
};

PARLOUR_ENUM(InputField::ContentType, "Engine.UI.InputField.ContentType", {"Standard", Standard}, {"Integer", Integer},
             {"Decimal", Decimal}, {"Alphanumeric", Alphanumeric}, {"Name", Name}, {"EmailAddress", EmailAddress},
             {"Password", Password}, {"Pin", Pin});
PARLOUR_ENUM(InputField::LineType, "Engine.UI.InputField.LineType", {"SingleLine", SingleLine},
             {"MultiLineSubmit", MultiLineSubmit}, {"MultiLine", MultiLine});

}  // namespace parlour
