/*
 * Gathers the emoji, glyph row and rolling number types into one list; a type left out here is not
 * in it.
 */
#include "client/ui/text/ui_text_types.h"

#include "client/ui/text/emoji_text.h"
#include "client/ui/text/emoji_util.h"
#include "client/ui/text/text_wrap.h"
#include "client/ui/text/text_wrap_rolling.h"

namespace parlour {

TypeList UiTextTypes() {
  return kTypeList<EmojiInfo, EmojiElement, EmojiUtil, EmojiText, GlyphRow, GlyphRow::WrapMode, TextWrap, TextWrapEx,
                   TextWrapRolling, TextLength>;
}

}  // namespace parlour
