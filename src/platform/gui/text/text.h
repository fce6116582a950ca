#pragma once

#include "platform/gui/graphic.h"
#include "platform/gui/text/text_generator.h"

namespace parlour {

/// A graphic that shows a string. Its mesh has a quad for every character of its generator but the end of the text,
/// in the order upper left, upper right, lower right, lower left; a subclass may rework them after FillMesh.
class Text : public MaskableGraphic {
  PARLOUR_CLASS(Text, MaskableGraphic, "Engine.UI.Text");

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const TextSettings& Settings() const { return _settings; }
  void SetSettings(TextSettings settings);
  int FontSize() const { return _settings.fontSize; }
  void SetFontSize(int size) { Set<&TextSettings::fontSize>(size); }

  /// The layout of what it shows, in its rectangle as that is now. Good until the text or the rectangle changes.
  /// For another string, construct a TextGenerator from Settings().
  const TextGenerator& Generator();
  /// The width without wrapping, and the height at the rectangle's present width.
  float PreferredWidth();
  float PreferredHeight();
  /// How finely its glyphs are drawn.
  float PixelsPerUnit() const;
  /// What is laid out: the text, or what a subclass shows in its place. Its characters are those of Generator().
  const std::string& Shown();

  Texture* MainTexture() const override { return _page.Get(); }
  LayoutSizes Measure(int axis) override { return {0, axis == 0 ? PreferredWidth() : PreferredHeight()}; }

 protected:
  /// What is laid out for the text. Asked once after each change of the text or the settings, and after MarkTextDirty.
  virtual std::string ShownText() { return _text; }
  void MarkTextDirty();

  void FillMesh(MeshBuilder& mesh) override;

 private:
  /// What follows from the text and the settings, as far as it has been asked for.
  struct Derived {
    std::optional<std::string> shownText;
    std::optional<float> preferredWidth;
    /// With the width that it is for.
    std::optional<Vector2> preferredHeight;
    std::optional<Rect> generatedRect;
  };

  template <auto setting>
  static void DescribeSetting(TypeBuilder<Text, MaskableGraphic>& type, std::string_view name);
  template <auto setting>
  void Set(std::remove_reference_t<decltype(TextSettings().*setting)> value) {
    if (std::exchange(_settings.*setting, value) != value) MarkTextDirty();
  }

  static void LeaveOldPages();

  std::string _text;
  TextSettings _settings;
  Derived _derived;
  TextGenerator _generator;
  Ref<Texture2D> _page;
  bool _leavingPage = false;
};

}  // namespace parlour
