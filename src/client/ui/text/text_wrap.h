#pragma once

#include "client/ui/sprite_tables.h"
#include "platform/gui/image.h"

namespace parlour {

/// Shows a short text or a number as a row of sprites, one child image for each UTF-16 unit or digit. The last layout
/// wins; one that does not fit, or meets a symbol that the table lacks, logs an error.
class GlyphRow : public ScriptComponent {
  PARLOUR_CLASS(GlyphRow, ScriptComponent, "GlyphRow");

  enum class WrapMode { L_R, R_L, Center };

  static constexpr int kMaxGlyphs = 1024;

  // A change of these lays out the text, even when the number was shown last.
  void SetMode(WrapMode mode) { Change(mMode, mode); }
  void SetInterval(float interval) { Change(mInterval, interval); }
  void SetImageSize(Vector2 size) { Change(mImageSize, size); }
  /// Adds glyph objects, or removes the first ones.
  void SetNumCount(int count);

  void TextChange();
  /// Shows the magnitude, without a sign.
  void NumChange();

  static int GetDigit(int number);
  /// Puts the digits at the front of the list.
  void SetDigitStr(List& symbols, int number) const;

  Ref<SpriteAtlas> atlas;
  std::vector<Ref<Image>> imageList;

 protected:
  using Symbols = std::vector<std::string>;

  GlyphRow() = default;

  /// The digits that go before `held` other symbols.
  virtual Symbols DigitsOf(int number, size_t held) const;
  virtual void ShowGlyph(Image& image, Sprite* sprite, Vector3 position) = 0;
  virtual Image& NewObj();
  void CheckObjLoaded();
  Image& GlyphAt(int index) const { return *imageList[CheckIndex(index, imageList.size())]; }

  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) TextChange();
  }

  std::string mText;
  int mNum = -99;
  Vector2 mImageSize{0};

 private:
  void Wake() override { CheckObjLoaded(); }

  /// `needed` glyphs must be there even when there are fewer symbols.
  void LayOut(const Symbols& symbols, size_t needed);
  float PlaceOf(int index, int count) const;
  void ReportUnknown(const std::string& symbol, const Symbols& symbols) const;

  WrapMode mMode = WrapMode::L_R;
  float mInterval = 0;
  int numCount = 0;
};

PARLOUR_ENUM(GlyphRow::WrapMode, "TextWrap.WrapMode", {"L_R", L_R}, {"R_L", R_L}, {"Center", Center});

/// A row of glyphs that all have one size.
class TextWrap final : public GlyphRow {
  PARLOUR_CLASS(TextWrap, GlyphRow, "TextWrap");

  void SetText(std::string text);
  void SetNum(int number);

 private:
  void ShowGlyph(Image& image, Sprite* sprite, Vector3 position) override;
};

/// A row of glyphs that keep their sprites' sizes and are not masked. Writing the text or the number that it holds
/// already does nothing.
class TextWrapEx final : public GlyphRow {
  PARLOUR_CLASS(TextWrapEx, GlyphRow, "TextWrapEx");

  void SetText(std::string text) { Change(mText, std::move(text)); }
  void SetNum(int number);
  void SetAtlas(Ref<SpriteAtlas> table);
  /// Of the glyph objects that exist now.
  void SetSizeScale(float scale);
  /// From now on numbers are cut or padded to their lowest so many digits.
  void SetCompletion(int digits);

 private:
  Symbols DigitsOf(int number, size_t held) const override;
  void ShowGlyph(Image& image, Sprite* sprite, Vector3 position) override;
  Image& NewObj() override;

  bool completion = false;
  int completionBytes = 0;
  float sizeScale = 1;
  float intervalScale = 1;
};

}  // namespace parlour
