/*
 * Finds the emoji in a text, names each by the hexadecimal codes of its characters and puts
 * replaceStr in its place. SplitEmoji cuts the text into characters with their marks, turns each
 * into a key and lets a Splitter gather neighbours into sequences, while isGetEmoji tells when one
 * is complete. Scripts are asked first through askScripts, and the tables here serve when they do
 * not decide. The index and the material are loaded on first use and then shared. containsEmoji
 * and getLength work apart from this, on UTF-16 units and the tables alone.
 */
#include "client/ui/text/emoji_util.h"

#include <utf8proc.h>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "base/log.h"
#include "base/text.h"
#include "base/utf.h"
#include "client/resources/asset_bundle_manager.h"
#include "client/ui/shortcut_extensions.h"
#include "client/ui/text/emoji_text.h"
#include "client/ui/text_effects.h"
#include "platform/assets/text_asset.h"

namespace parlour {
namespace {

// Both ends belong to the range; with one number it holds just that code.
struct Range {
  int first, last = first;
};

constexpr int kJoiner = 0x200D;
constexpr int kKeycap = 0x20E3;
constexpr int kHeart = 0x2764;
constexpr Range kHighSurrogates[] = {{0xD800, 0xDBFF}};
constexpr Range kFlags[] = {{0x1F1E0, 0x1F1FF}};
constexpr Range kEndCodePoints[] = {{0x1F3FB, 0x1F3FF}, {kKeycap}};
// The joiner 0x200D lies in the first range, which lets it be gathered into a sequence. From
// 0x10000 up every code counts.
constexpr Range kEmojiCharacters[] = {{0x2000, 0x200F}, {0x2028, 0x202F}, {0x203C},         {0x2049},
                                      {0x205F},         {0x2065, 0x206F}, {0x2100, 0x214F}, {0x2300, 0x23FF},
                                      {0x2600, 0x27BF}, {0x2900, 0x297F}, {0x2B00, 0x2BFF}, {0x303D},
                                      {0x3200, 0x32FF}, {0xD800, 0xF8FF}, {0xFE00, 0xFE0F}, {0x10000, INT32_MAX}};
// These are compared with single UTF-16 units, so a code above 0xFFFF would never match here.
constexpr Range kOneUnitEmoji[] = {{0x2100, 0x27FF},
                                   {0x2B05, 0x2B07},
                                   {0x2934, 0x2935},
                                   {0x3297, 0x3299},
                                   {0x2B1B, 0x2B1C},
                                   {0x2B50},
                                   {0x2B55},
                                   {0x3030},
                                   {0x303D},
                                   {0xA9},
                                   {0xAE}};

bool IsIn(int code, std::span<const Range> ranges) {
  return std::ranges::any_of(ranges, [&](Range range) { return code >= range.first && code <= range.last; });
}

// Joins a surrogate pair into its code point: 0xD83D and 0xDE00 give 0x3D * 0x400 + 0x200 +
// 0x10000 = 0x1F600.
bool IsPairUpTo(int high, int low, int last) {
  const int code = (high - 0xD800) * 0x400 + (low - 0xDC00) + 0x10000;
  return code >= 0x1D000 && code <= last;
}

Value Ask(std::string_view eventName, const Value& eventData) {
  const NestingGuard nesting;
  return EmojiUtil::askScripts ? EmojiUtil::askScripts(eventName, eventData) : Value();
}

// Only the answer true counts. With any other answer, or without a script hook, the caller's table
// decides, so scripts can add codes but not take them away.
bool ScriptsAgree(std::string_view eventName, int codePoint) { return Ask(eventName, Box(codePoint)) == Value(true); }

template <class T>
Ref<T> LoadAsset(const std::string& path, const std::string& name) {
  const Ref<LoadedAssetBundle> bundle = AssetBundleManager::instance().LoadAssetBundle(path);
  return bundle ? bundle->GetAsset<T>(name) : nullptr;
}

// Reads tab-separated lines after a heading line: the key is in column 0, and x, y and size are in
// columns 3 to 5. Lines that are too short or lack a number are left out, and a repeated key
// replaces the earlier cell.
void ReadIndex(std::string_view text, EmojiUtil::Index& index) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> columns = Split(lines[i], '\t');
    if (columns.size() < 6) continue;
    const auto x = ParseNumber<float>(columns[3]), y = ParseNumber<float>(columns[4]),
               size = ParseNumber<float>(columns[5]);
    if (!x || !y || !size) continue;
    EmojiInfo& cell = *(index[std::string(columns[0])] = New<EmojiInfo>());
    cell.x = *x;
    cell.y = *y;
    cell.size = *size;
  }
}

bool IsMark(char32_t code) {
  const utf8proc_category_t category = utf8proc_category(code);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

// A mark after a control, format or unassigned character, or at the start of the text, begins an
// element of its own.
bool TakesMarks(char32_t code) {
  const utf8proc_category_t category = utf8proc_category(code);
  return !IsMark(code) && category != UTF8PROC_CATEGORY_CF && category != UTF8PROC_CATEGORY_CC &&
         category != UTF8PROC_CATEGORY_CN;
}

/// Each character with the combining marks that follow it.
std::vector<std::string> TextElements(std::string_view text) {
  std::vector<std::string> elements;
  bool takesMarks = false;
  for (const char32_t code : ToUtf32(text)) {
    if (!takesMarks || !IsMark(code)) {
      elements.emplace_back();
      takesMarks = TakesMarks(code);
    }
    AppendUtf8(elements.back(), code);
  }
  return elements;
}

// The whole key must be one number: "1f600" gives 0x1F600, while "0031_20e3" stops at the
// underscore and gives nothing.
std::optional<int> CodePointOf(const std::string& key) {
  uint32_t code = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), code, 16);
  if (error == std::errc() && end == key.data() + key.size()) return static_cast<int>(code);
  Log::Info("the emoji key \"{}\" is not a hexadecimal number", key);
  return std::nullopt;
}

/// Takes a text element by element, and gathers its sequences.
class Splitter {
 public:
  /// The element goes into no sequence.
  void Skip(const std::string& element) { _pending += element; }

  void AddPlain(const std::string& element) {
    // An open sequence ends here, before the plain element joins the pending text, so that the
    // pending text still begins with the sequence.
    Close();
    _split.elements.push_back(New<EmojiElement>());
    _pending += element;
  }

  /// Returns the length of the sequence.
  int Gather(const std::string& element) {
    // Places what came before, so that the pending text begins with the new sequence. Close relies
    // on this when it compares the two.
    if (_sequence.empty()) Place();
    _sequence += element;
    _pending += element;
    return ++_count;
  }

  void Close() {
    if (_sequence.empty()) return;
    EmojiElement& emoji = *_split.elements.emplace_back(New<EmojiElement>());
    emoji.isEmoji = true;
    emoji.unicode = EmojiUtil::toUnicode(_sequence);
    // A sequence that has lost an element in its middle does not stand in the text, and is not replaced.
    if (_pending.starts_with(_sequence)) {
      // The position counts the code points placed so far. In "ab" followed by an emoji, "c" and
      // another emoji, a replaceStr of one character gives the positions 2 and 4. With an empty
      // replaceStr the emoji is taken out and no placeholder is kept.
      if (!EmojiUtil::replaceStr.empty()) _split.placeholders.push_back({_characters, emoji.unicode});
      _pending.replace(0, _sequence.size(), EmojiUtil::replaceStr);
    }
    emoji.originalText = std::exchange(_sequence, {});
    _count = 0;
  }

  EmojiUtil::SplitText Finish() {
    Place();
    return std::move(_split);
  }

 private:
  void Place() {
    _characters += ToUtf32(_pending).size();
    _split.placed += std::exchange(_pending, {});
  }

  EmojiUtil::SplitText _split;
  /// Of the placed text.
  size_t _characters = 0;
  /// What follows the placed text. It begins where the open sequence does.
  std::string _pending;
  std::string _sequence;
  int _count = 0;
};

}  // namespace

void EmojiInfo::Describe(TypeBuilder<EmojiInfo, Object>& type) {
  type.Field("x", &Self::x, kScript)
      .Field("y", &Self::y, kScript)
      .Field("size", &Self::size, kScript)
      .Field("len", &Self::len, kScript);
}

void EmojiElement::Describe(TypeBuilder<EmojiElement, Object>& type) {
  type.Field("unicode", &Self::unicode, kScript)
      .Field("isEmoji", &Self::isEmoji, kScript)
      .Field("originalText", &Self::originalText, kScript);
}

void EmojiUtil::Describe(TypeBuilder<EmojiUtil>& type) {
  type.StaticField("emojiTextConfigPath", &emojiTextConfigPath)
      .StaticField("emojiMaterialPath", &emojiMaterialPath)
      .StaticField("replaceStr", &replaceStr)
      .StaticField("emojiMaterial", &emojiMaterial)
      .StaticProperty("EmojiIndex", &EmojiIndex)
      .StaticProperty("EmojiMaterial", &EmojiMaterial)
      .Static("isEmojiCharacter", &isEmojiCharacter)
      .Names("codePoint")
      .Static("getEmojiList", [](std::string_view text, const Value& /*placed*/) { return getEmojiList(text); })
      .Names("text, placed")
      .Static("toUnicode", &toUnicode)
      .Names("text")
      .Static("CopyTextValueToEmojiText", &CopyTextValueToEmojiText)
      .Names("source, target")
      .Static("ReplaceComponentText", [](Text* text, const Value& /*unused*/) { return ReplaceComponentText(text); })
      .Names("text, unused")
      .Static("containsEmoji", &containsEmoji)
      .Names("text")
      .Static("getLength", &getLength)
      .Names("text");
}

EmojiUtil::Index& EmojiUtil::EmojiIndex() {
  if (!emojiIndex.empty()) return emojiIndex;
  const std::string path = emojiTextConfigPath;
  // The asset is named after the file, without its extension. If loading fails the index stays
  // empty, and the next call tries again.
  if (const auto file = LoadAsset<TextAsset>(path, std::filesystem::path(path).stem()))
    ReadIndex(file->Text(), emojiIndex);
  return emojiIndex;
}

Material* EmojiUtil::EmojiMaterial() {
  if (!emojiMaterial) emojiMaterial = LoadAsset<Material>(std::string(emojiMaterialPath), "UIEmoji");
  return emojiMaterial.Get();
}

bool EmojiUtil::isEmojiCharacter(int codePoint) {
  return ScriptsAgree("isEmojiCharacter", codePoint) || IsIn(codePoint, kEmojiCharacters);
}

bool EmojiUtil::isFlag(int codePoint) { return ScriptsAgree("isFlag", codePoint) || IsIn(codePoint, kFlags); }

bool EmojiUtil::isEndCodePoint(int codePoint) {
  return ScriptsAgree("isEndCodePoint", codePoint) || IsIn(codePoint, kEndCodePoints);
}

// Tells whether the sequence ends with this code, which is its count-th element. A first element
// stays open before a joiner, a heart or an end code, and when it is half a flag; the second flag
// letter then completes the pair. From the third element on only a script can say yes, so the
// sequence otherwise runs on to a plain element or the end of the text.
bool EmojiUtil::isGetEmoji(int codePoint, int next, int count) {
  if (ScriptsAgree("isGetEmoji", codePoint)) return true;
  if (count == 2) return isFlag(codePoint) || isEndCodePoint(codePoint);
  return count == 1 && !isEndCodePoint(next) && next != kJoiner && next != kHeart && !isFlag(codePoint);
}

// A script's answer wins unless it is empty. Otherwise the codes are written in lower case with at
// least four digits and joined by underscores: "1" with a keycap mark becomes "0031_20e3". Zero
// codes after the first are dropped.
std::string EmojiUtil::toUnicode(const std::string& text) {
  const Value answer = Ask("toUnicode", Box(text));
  const auto* given = answer.If<std::string>();
  if (given && !given->empty()) return *given;
  if (!given) Log::Warning("toUnicode call failure");
  std::string key;
  for (const char32_t code : ToUtf32(text)) key += fmt::format("{}{:04x}", key.empty() ? "" : "_", uint32_t{code});
  return ReplaceAll(key, "_0000", "");
}

EmojiUtil::SplitText EmojiUtil::SplitEmoji(std::string_view text) {
  const std::vector<std::string> elements = TextElements(text);
  Splitter splitter;
  for (const std::string& element : elements) {
    const bool isLast = &element == &elements.back();
    const std::string key = toUnicode(element);
    // The last element gets 0 as its successor, a code that continues no sequence.
    const std::string nextKey = isLast ? "0" : toUnicode((&element)[1]);
    const std::optional<int> code = CodePointOf(key);
    const bool isEmoji = code && isEmojiCharacter(*code);
    const std::optional<int> next = code ? CodePointOf(nextKey) : std::nullopt;
    // An element whose own key or whose successor's key is not a single number stays in the text,
    // but gets no entry in the list.
    if (!next) {
      splitter.Skip(element);
    } else if (!isEmoji) {
      splitter.AddPlain(element);
    } else if (isGetEmoji(*code, *next, splitter.Gather(element)) || isLast) {
      // Gather has already run as an argument in the condition, so the last element is in its
      // sequence before this closes it.
      splitter.Close();
    }
  }
  return splitter.Finish();
}

std::pair<std::vector<Ref<EmojiElement>>, std::string> EmojiUtil::getEmojiList(std::string_view text) {
  SplitText split = SplitEmoji(text);
  return {std::move(split.elements), std::move(split.placed)};
}

bool EmojiUtil::containsEmoji(const OptionalText& text) {
  const std::u16string units = ToUtf16(text.value_or(""));
  for (size_t i = 0; i < units.size(); ++i) {
    // At the last unit units[i + 1] is the string's terminating 0, which matches none of the
    // tests.
    const int unit = units[i], next = units[i + 1];
    const bool found = IsIn(unit, kHighSurrogates) ? IsPairUpTo(unit, next, 0x1F77F)
                                                   : (IsIn(unit, kOneUnitEmoji) && unit != 0x263B) || next == kKeycap;
    if (found) return true;
  }
  return false;
}

// Judges by the first two units but returns the length of the whole text in UTF-16 units, or 0 if
// it does not begin like an emoji. The pair for 0x1F600 alone gives 2, and with "abc" behind it 5.
// An empty text reads the terminating 0 and gives 0.
int EmojiUtil::getLength(const OptionalText& text) {
  const std::u16string units = ToUtf16(text.value_or(""));
  if (units.size() < 2) return IsIn(units[0], kOneUnitEmoji) ? 1 : 0;
  const int first = units[0], second = units[1];
  const bool found = IsIn(first, kHighSurrogates) ? IsPairUpTo(first, second, 0x1F9C0)
                                                  : second == kKeycap || second == 0xFE0F || second == 0xD83C;
  return found ? static_cast<int>(units.size()) : 0;
}

void EmojiUtil::CopyTextValueToEmojiText(const Text& source, EmojiText& target) {
  target.SetText(source.GetText());
  target.SetSettings(source.Settings());
  target.SetColor(source.GetColor());
  target.raycastTarget = source.raycastTarget;
  // The target takes the shared emoji material, not the one of the source.
  target.SetMaterial(EmojiMaterial());
}

// Afterwards the returned component stands in for the one passed in, which is destroyed, so
// callers have to replace the pointers they hold. A null text gives null.
EmojiText* EmojiUtil::ReplaceComponentText(Text* text) {
  if (!text) return nullptr;
  SceneObject& object = text->Owner();
  text->DestroyNow();
  auto& replacement = ShortcutExtensions::AddUniqueComponent<EmojiText>(object);
  CopyTextValueToEmojiText(*text, replacement);
  if (auto* gradient = object.GetComponent<TextGradientColor>()) gradient->Refresh();
  return &replacement;
}

}  // namespace parlour
