#pragma once

#include "client/ui/text/text_wrap.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// Counts the TextWrap on its object toward `end`, behind the symbol "l", at the pace that covers the way from `start`
/// in `time` seconds.
class TextWrapRolling final : public ScriptComponent {
  PARLOUR_CLASS(TextWrapRolling, ScriptComponent, "TextWrapRolling");

  float time = 1.2f;
  int start = 0;
  int end = 0;
  float num = 0;

 private:
  void Wake() override { text = GetComponent<TextWrap>(); }
  void Update() override;

  Ref<TextWrap> text;
};

/// A debugging label: the text on its object shows the length of another, in UTF-16 units.
class TextLength final : public ScriptComponent {
  PARLOUR_CLASS(TextLength, ScriptComponent, "TextLength") { type.Field("t", &Self::t, kSaved); }

  Ref<Text> t;

 private:
  void Update() override;
};

}  // namespace parlour
