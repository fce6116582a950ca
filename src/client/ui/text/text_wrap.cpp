/*
 * Turns a text or a number into symbols and puts their atlas sprites on the row's child images.
 * TextChange and NumChange both end in LayOut, which brings `imageList` in step with the child
 * objects, checks that the symbols fit, hides the surplus glyphs and places the others. Subclasses
 * decide through ShowGlyph how a sprite is sized and masked, and TextWrapEx also changes through
 * DigitsOf how many digits a number gets. `imageList` is a cache of the children, and may be stale
 * until CheckObjLoaded runs.
 */
#include "client/ui/text/text_wrap.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"
#include "base/utf.h"
#include "client/util/collection_extensions.h"

namespace parlour {
namespace {

// Widened first, because the magnitude of the lowest int does not fit an int: -2147483648 gives
// "2147483648".
std::string MagnitudeOf(int number) { return std::to_string(std::abs(int64_t{number})); }

void CheckGlyphCount(int count) {
  if (count < 0 || count > GlyphRow::kMaxGlyphs)
    throw Error("a row holds 0 to {} glyphs, not {}", GlyphRow::kMaxGlyphs, count);
}

}  // namespace

void GlyphRow::Describe(TypeBuilder<GlyphRow, ScriptComponent>& type) {
  type.Field("mText", &Self::mText, kSaved)
      .Field("mNum", &Self::mNum, kSaved)
      .Field("mMode", &Self::mMode, kSaved)
      .Field("mInterval", &Self::mInterval, kSaved)
      .Field("numCount", &Self::numCount, kSaved)
      .Field("mImageSize", &Self::mImageSize, kSaved)
      .Field("imageList", &Self::imageList, kScript)
      .Property(
          "mode", [](const Self& self) { return self.mMode; }, &Self::SetMode, kScript)
      .Property(
          "interval", [](const Self& self) { return self.mInterval; }, &Self::SetInterval, kScript)
      .Property(
          "NumCount", [](const Self& self) { return self.numCount; }, &Self::SetNumCount, kScript)
      .Method("TextChange", &Self::TextChange)
      .Method("NumChange", &Self::NumChange)
      .Method("GetDigit", [](const Self&, int number) { return GetDigit(number); })
      .Names("number")
      .Method("SetDigitStr", &Self::SetDigitStr)
      .Names("symbols, number");
}

// CheckObjLoaded must run while `numCount` is still the old one: it fills an empty row to that
// count, so the loops only make up the difference. From 3 to 5 adds two objects, from 5 to 3
// removes two. `imageList` is rebuilt by the next CheckObjLoaded.
void GlyphRow::SetNumCount(int count) {
  CheckGlyphCount(count);
  CheckObjLoaded();
  const int before = std::exchange(numCount, count);
  // Saved data fills `numCount` without CheckGlyphCount, hence the bounds on `before`.
  for (int i = std::max(before, 0); i < count; ++i) NewObj();
  for (int i = count; i < std::min(before, kMaxGlyphs) && GetTransform().ChildCount() > 0; ++i) {
    GetTransform().GetChild(0).Owner().DestroyNow();
  }
}

Image& GlyphRow::NewObj() {
  SceneObject& glyph = SceneObject::Create("textwrap", &GetTransform());
  glyph.SetActive(false);
  glyph.SetLayer(Owner().Layer());
  return glyph.AddComponent<Image>();
}

// A row that already has children keeps them, whatever `numCount` says. Equal lengths alone do not
// prove the list current, as one object removed and another added leave the length the same, so
// destroyed images are looked for too.
void GlyphRow::CheckObjLoaded() {
  const Transform& row = GetTransform();
  if (row.ChildCount() == 0) {
    for (int i = 0; i < std::min(numCount, kMaxGlyphs); ++i) NewObj();
  } else if (std::ssize(imageList) == row.ChildCount() && std::ranges::none_of(imageList, &Ref<Image>::WasDestroyed)) {
    return;
  }
  imageList.clear();
  for (const Transform* child : row.Children()) imageList.emplace_back(child->GetComponent<Image>());
}

// Zero has one digit, and -99 has two.
int GlyphRow::GetDigit(int number) { return static_cast<int>(MagnitudeOf(number).size()); }

GlyphRow::Symbols GlyphRow::DigitsOf(int number, size_t /*held*/) const {
  Symbols digits;
  for (const char digit : MagnitudeOf(number)) digits.emplace_back(1, digit);
  return digits;
}

// DigitsOf runs once, before the first insertion, so `held` is the count that the list came with.
// 42 put into a list of "x" gives "4", "2", "x".
void GlyphRow::SetDigitStr(List& symbols, int number) const {
  for (int index = 0; const std::string& digit : DigitsOf(number, symbols.Count())) symbols.Insert(index++, Box(digit));
}

void GlyphRow::TextChange() {
  Symbols symbols;
  for (const char16_t unit : ToUtf16(mText)) symbols.push_back(ToUtf8(std::u16string_view(&unit, 1)));
  LayOut(symbols, 0);
}

// The full digit count goes along, so a number that TextWrapEx cuts from 12345 to "45" still needs
// five glyphs.
void GlyphRow::NumChange() { LayOut(DigitsOf(mNum, 0), GetDigit(mNum)); }

void GlyphRow::LayOut(const Symbols& symbols, size_t needed) {
  CheckObjLoaded();
  // Compares across signs, so a negative `numCount` is less than zero symbols. A row that is too
  // small keeps its last layout.
  if (std::cmp_greater(std::max(symbols.size(), needed), numCount) || symbols.size() > imageList.size()) {
    return Log::Error("{},图文混排越界！", Type().Name());
  }
  const int count = static_cast<int>(symbols.size());
  for (int i = count; i < numCount && i < std::ssize(imageList); ++i) {
    if (imageList[i]) imageList[i]->Owner().SetActive(false);
  }
  if (mMode < WrapMode::L_R || mMode > WrapMode::Center) return;
  for (int step = 0; step < count; ++step) {
    // R_L walks from the last symbol to the first. The loop ends at the first symbol without a
    // sprite, so this order decides which glyphs are placed by then.
    const int index = mMode == WrapMode::R_L ? count - 1 - step : step;
    Sprite* sprite = atlas ? atlas->Find(symbols[index]) : nullptr;
    if (!sprite) return ReportUnknown(symbols[index], symbols);
    ShowGlyph(GlyphAt(index), sprite, {PlaceOf(index, count), 0, 0});
  }
}

// `origin` is the index, possibly a half, whose glyph would sit half an image right of the row's
// own position. With width 20, interval 2 and three glyphs, L_R gives 10, 32, 54, R_L gives -34,
// -12, 10, and Center gives -12, 10, 32.
float GlyphRow::PlaceOf(int index, int count) const {
  const float origin = mMode == WrapMode::L_R ? 0 : (count - 1) / (mMode == WrapMode::Center ? 2.0f : 1.0f);
  return mImageSize.x / 2 + (mImageSize.x + mInterval) * (index - origin);
}

void GlyphRow::ReportUnknown(const std::string& symbol, const Symbols& symbols) const {
  const std::string all = CollectionExtensions::JoinToString(symbols, " ");
  if (mMode == WrapMode::L_R) return Log::Error("{}存在未识别的标示符 :{}!", Type().Name(), all);
  if (mMode == WrapMode::R_L) return Log::Error("{}存在未识别的标示符!", Type().Name());
  Log::Error("{}存在未识别的标示符!--->                {}    ----->    {}", Type().Name(), symbol, all);
}

void TextWrap::Describe(TypeBuilder<TextWrap, GlyphRow>& type) {
  type.Field("atlas", &Self::atlas, kSaved | kScript)
      .Property(
          "text", [](const Self& self) { return self.mText; }, &Self::SetText, kScript)
      .Property(
          "num", [](const Self& self) { return self.mNum; }, &Self::SetNum, kScript)
      .Property(
          "ImageSize", [](const Self& self) { return self.mImageSize; }, &Self::SetImageSize, kScript)
      .Method("SetImage", &Self::ShowGlyph)
      .Names("image, sprite, position");
}

void TextWrap::SetText(std::string text) {
  mText = std::move(text);
  TextChange();
}

void TextWrap::SetNum(int number) {
  mNum = number;
  NumChange();
}

void TextWrap::ShowGlyph(Image& image, Sprite* sprite, Vector3 position) {
  image.SetSprite(sprite);
  image.GetRectTransform().SetSizeDelta(mImageSize);
  image.GetTransform().SetLocalPosition(position);
  image.Owner().SetActive(true);
}

void TextWrapEx::Describe(TypeBuilder<TextWrapEx, GlyphRow>& type) {
  type.Field("mAtlas", &Self::atlas, kSaved)
      .Field("completion", &Self::completion, kSaved)
      .Field("completionBytes", &Self::completionBytes, kSaved)
      .Field("sizeScale", &Self::sizeScale, kSaved)
      .Field("intervalScale", &Self::intervalScale, kSaved)
      .Property(
          "atlas", [](const Self& self) { return self.atlas; }, &Self::SetAtlas, kScript)
      .Property(
          "text", [](const Self& self) { return self.mText; }, &Self::SetText, kScript)
      .Property(
          "num", [](const Self& self) { return self.mNum; }, &Self::SetNum, kScript)
      .Property(
          "imageSize", [](const Self& self) { return self.mImageSize; }, &Self::SetImageSize, kScript)
      .Method("SetImage", [](Self& self, int index, Sprite* sprite,
                             Vector3 position) { self.ShowGlyph(self.GlyphAt(index), sprite, position); })
      .Names("index, sprite, position")
      .Method("SetSizeScale", &Self::SetSizeScale)
      .Names("scale")
      .Method("SetIntervalScale", [](Self& self, float scale) { self.intervalScale = scale; })
      .Names("scale")
      .Method("SetCompletion", &Self::SetCompletion)
      .Names("digits")
      .Method("SetTransFormActive",
              [](Self& self, int index, bool active) { self.GlyphAt(index).Owner().SetActive(active); })
      .Names("index, active");
}

void TextWrapEx::SetNum(int number) {
  if (std::exchange(mNum, number) != number) NumChange();
}

// Lays out even for the same table, and always the text: a number on show gives way to it until
// NumChange runs again.
void TextWrapEx::SetAtlas(Ref<SpriteAtlas> table) {
  atlas = std::move(table);
  TextChange();
}

void TextWrapEx::SetSizeScale(float scale) {
  sizeScale = scale;
  for (Transform* glyph : GetTransform().Children()) glyph->SetLocalScale(Vector3(scale));
}

void TextWrapEx::SetCompletion(int digits) {
  completion = true;
  completionBytes = digits;
}

// Reversing puts the lowest digit first, so that the resize cuts or pads at the high end. With
// `completionBytes` 5 and nothing held, 42 becomes "00042"; with 3, 12345 becomes "345". Symbols
// already held use up part of the width.
GlyphRow::Symbols TextWrapEx::DigitsOf(int number, size_t held) const {
  Symbols digits = GlyphRow::DigitsOf(number, held);
  if (!completion) return digits;
  // One more than any row holds is enough to overflow it.
  const auto wanted = std::clamp<int64_t>(completionBytes - static_cast<int64_t>(held), 0, kMaxGlyphs + 1);
  std::ranges::reverse(digits);
  digits.resize(wanted, "0");
  std::ranges::reverse(digits);
  return digits;
}

// The sprite keeps its native size, while `position` still comes from `mImageSize`, so
// `intervalScale` is what fits the steps to the sprites. Masking is turned off here as well, for
// children that NewObj did not make.
void TextWrapEx::ShowGlyph(Image& image, Sprite* sprite, Vector3 position) {
  image.SetSprite(sprite);
  image.SetMaskable(false);
  image.SetNativeSize();
  image.GetTransform().SetLocalPosition({position.x * intervalScale, position.y, position.z});
  image.Owner().SetActive(true);
}

Image& TextWrapEx::NewObj() {
  Image& image = GlyphRow::NewObj();
  image.SetMaskable(false);
  return image;
}

}  // namespace parlour
