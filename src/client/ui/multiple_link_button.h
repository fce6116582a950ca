#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/image.h"
#include "platform/gui/text/generated_text.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// The underline of one line of a text.
class UnderlineProperty final : public Object {
  PARLOUR_CLASS(UnderlineProperty, Object, "UnderlineProperty");

  Color _color = Color::Clear();
  /// The line's lower left corner.
  Vector3 _position{0};
  float _width = 0;
  float _height = 0;
  Vector2 _privot{0};
};

/// Makes the text on its object a link. Its children are the underlines, which are made again whenever the number of
/// characters changes.
class MultipleLinkButton final : public ScriptComponent, public PointerDownHandler, public PointerUpHandler {
  PARLOUR_CLASS(MultipleLinkButton, ScriptComponent, "MultipleLinkButton");

  using Underlines = std::vector<Ref<UnderlineProperty>>;

  Underlines GetUnderlinePropertys();
  /// From the character `start` to where the cursor goes back or the text ends.
  static float GetWidth(int start, const std::vector<Ref<GeneratedCharacter>>& characters);
  void CreateUnderLines(const Underlines& underlines);

  void OnPointerDown(PointerEventData&) override { Dim(true); }
  void OnPointerUp(PointerEventData&) override { Dim(false); }

  Action _clickEvent;

 private:
  void Start() override;
  void Update() override;

  Text& OwnText();
  void AddUnderline(const UnderlineProperty& underline);
  void Dim(bool pressed);

  Ref<Text> _text;
  Action _onClick;
  /// When the underlines were last made.
  std::optional<size_t> _curCharacterCount;
  std::vector<Ref<Image>> _lines;
};

}  // namespace parlour
