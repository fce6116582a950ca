#pragma once

#include <functional>

#include "base/ordered_map.h"
#include "platform/render/material.h"

namespace parlour {

class EmojiText;
class Text;

/// A square cell of the emoji atlas, in texture coordinates.
class EmojiInfo final : public Object {
  PARLOUR_CLASS(EmojiInfo, Object, "EmojiInfo");

  float x = 0, y = 0, size = 0;
  int len = 0;
};

/// A piece of a split text: an emoji sequence, or a plain character, whose texts are empty.
class EmojiElement final : public Object {
  PARLOUR_CLASS(EmojiElement, Object, "EmojiElement");

  /// Its key in the index.
  std::string unicode;
  bool isEmoji = false;
  std::string originalText;
};

/// The emoji atlas, and the rules that find emoji sequences in a text. Scripts can widen them through their hook.
class EmojiUtil {
  PARLOUR_STATIC_CLASS(EmojiUtil, "EmojiUtil");

  using Index = OrderedMap<std::string, Ref<EmojiInfo>>;

  struct Placeholder {
    /// In code points of the placed text.
    size_t character;
    std::string key;
  };

  struct SplitText {
    std::vector<Ref<EmojiElement>> elements;
    /// With `replaceStr` for each sequence.
    std::string placed;
    std::vector<Placeholder> placeholders;
  };

  // Each tries to load what it gives for as long as that is empty.
  static Index& EmojiIndex();
  static Material* EmojiMaterial();

  // These ask the hook first.
  static bool isEmojiCharacter(int codePoint);
  static bool isFlag(int codePoint);
  static bool isEndCodePoint(int codePoint);
  /// Whether a sequence is complete after its `count`th code point.
  static bool isGetEmoji(int codePoint, int next, int count);
  static std::string toUnicode(const std::string& text);

  /// A character with combining marks, and the one before it, are logged and stay in the placed text as they are.
  static SplitText SplitEmoji(std::string_view text);
  static std::pair<std::vector<Ref<EmojiElement>>, std::string> getEmojiList(std::string_view text);

  // These two go by fixed rules over UTF-16 units.
  static bool containsEmoji(const OptionalText& text);
  /// The number of units of a text that begins with an emoji, else 0.
  static int getLength(const OptionalText& text);

  static void CopyTextValueToEmojiText(const Text& source, EmojiText& target);
  /// Destroys the text, and returns what has taken its place.
  static EmojiText* ReplaceComponentText(Text* text);

  /// Reaches the scripts' emoji hook.
  static inline std::function<Value(std::string_view eventName, const Value& eventData)> askScripts;

  static inline std::string emojiTextConfigPath = "single/emoji/emoji.bytes";
  static inline std::string emojiMaterialPath = "single/emoji/material/uiemoji.bytes";
  static inline std::string replaceStr = "嗯";
  static inline Ref<Material> emojiMaterial;
  static inline Index emojiIndex;
};

}  // namespace parlour
