/*
 * Two components that rewrite a label in every Update, one with a running count and one with a
 * text's length.
 */
#include "client/ui/text/text_wrap_rolling.h"

#include "base/utf.h"

namespace parlour {

void TextWrapRolling::Describe(TypeBuilder<TextWrapRolling, ScriptComponent>& type) {
  type.Field("time", &Self::time, kSaved)
      .Field("start", &Self::start, kSaved)
      .Field("end", &Self::end, kSaved)
      .Field("num", &Self::num, kSaved);
}

// From 0 to 120 in 1.2 seconds, a frame of 0.1 adds 10. Until `end` is reached, nothing below 1 is
// shown.
void TextWrapRolling::Update() {
  if (start == end || !text) return;
  num += GameTime::Delta() * static_cast<float>(int64_t{end} - start) / time;
  const bool running = start < end ? num < end : num > end;
  if (!running) num = end;
  text->SetText(fmt::format("l{}", running ? std::max(Truncate(num), 1) : end));
}

void TextLength::Update() {
  Text* label = GetComponent<Text>();
  if (label && t) label->SetText(fmt::format("Len:{}", ToUtf16(t->GetText()).size()));
}

}  // namespace parlour
