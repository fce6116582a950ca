/*
 * Keeps a string with its settings and turns them into a mesh on demand. A change of either clears
 * the derived values and marks mesh and layout dirty; the shown text, the preferred sizes and the
 * generator's layout are then recomputed when next asked for. Filling the mesh takes the quads of
 * that layout and remembers their atlas page as the texture. Colour and scale enter only at that
 * point, so they need no new layout.
 */
#include "platform/gui/text/text.h"

#include "platform/gui/canvas.h"
#include "platform/gui/text/generated_text.h"
#include "platform/gui/text/glyph_atlas.h"
#include "platform/gui/text/glyph_quads.h"

namespace parlour {

template <auto setting>
void Text::DescribeSetting(TypeBuilder<Text, MaskableGraphic>& type, std::string_view name) {
  // With the member pointer as a template argument the getter captures nothing, and the setter is
  // Set, which marks the text dirty only when the value differs.
  type.Property(
      name, [](const Text& self) { return self._settings.*setting; }, &Text::Set<setting>, kSaved | kScript);
}

void Text::Describe(TypeBuilder<Text, MaskableGraphic>& type) {
  type.Property("text", &Text::GetText, &Text::SetText, kSaved | kScript);
  DescribeSetting<&TextSettings::font>(type, "font");
  DescribeSetting<&TextSettings::fontStyle>(type, "fontStyle");
  DescribeSetting<&TextSettings::fontSize>(type, "fontSize");
  DescribeSetting<&TextSettings::lineSpacing>(type, "lineSpacing");
  DescribeSetting<&TextSettings::richText>(type, "richText");
  DescribeSetting<&TextSettings::alignment>(type, "alignment");
  DescribeSetting<&TextSettings::alignByGeometry>(type, "alignByGeometry");
  DescribeSetting<&TextSettings::horizontalOverflow>(type, "horizontalOverflow");
  DescribeSetting<&TextSettings::verticalOverflow>(type, "verticalOverflow");
  DescribeSetting<&TextSettings::bestFit>(type, "bestFit");
  DescribeSetting<&TextSettings::bestFitMinSize>(type, "bestFitMinSize");
  DescribeSetting<&TextSettings::bestFitMaxSize>(type, "bestFitMaxSize");
  type.Property("preferredWidth", &Text::PreferredWidth)
      .Property("preferredHeight", &Text::PreferredHeight)
      .Property("pixelsPerUnit", &Text::PixelsPerUnit)
      .Property("generated", [](Text& self) { return New<GeneratedText>(self.Generator()); })
      .Property("shownFontSize", [](Text& self) { return self.Generator().FontSize(); })
      .Property("lineCount", [](Text& self) { return self.Generator().Lines().size(); });
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  MarkTextDirty();
}

void Text::SetSettings(TextSettings settings) {
  if (std::exchange(_settings, settings) != settings) MarkTextDirty();
}

const TextGenerator& Text::Generator() {
  const Rect rect = GetRectTransform().GetRect();
  // An empty generatedRect differs from every rectangle, so a cleared cache forces a new layout.
  // The font is checked as well because the generator's glyph pointers die with it.
  if (_derived.generatedRect != rect || !_generator.GetFont()) {
    _generator = TextGenerator(Shown(), _settings, rect);
    _derived.generatedRect = rect;
  }
  return _generator;
}

float Text::PreferredWidth() {
  if (!_derived.preferredWidth) _derived.preferredWidth = TextGenerator::PreferredWidth(Shown(), _settings);
  return *_derived.preferredWidth;
}

float Text::PreferredHeight() {
  const float width = GetRectTransform().Size().x;
  // The height depends on wrapping, so it holds only for the width stored in x. A changed width
  // replaces the pair.
  if (!_derived.preferredHeight || _derived.preferredHeight->x != width) {
    _derived.preferredHeight = Vector2(width, TextGenerator::PreferredHeight(Shown(), _settings, width));
  }
  return _derived.preferredHeight->y;
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1;
}

void Text::MarkTextDirty() {
  // The old generator stays in place but is not used again, as its rectangle is forgotten here.
  _derived = {};
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Text::FillMesh(MeshBuilder& mesh) {
  // The flag counts for one fill only, so it is taken and cleared even when the text turns out to
  // be empty.
  const bool wasLeavingPage = std::exchange(_leavingPage, false);
  _page = nullptr;
  if (Shown().empty()) return;

  const Texture2D* pageBefore = &GlyphAtlas::Shared().Page();
  const auto [vertices, page] = MakeGlyphQuads(Generator(), GetColor(), PixelsPerUnit());
  // Set before LeaveOldPages runs, which then sees this text on the current page and leaves it
  // alone.
  _page = page;
  // Leaves out the last quad, the end of the text: 3 characters give 16 vertices, and i takes the
  // values 0, 4 and 8.
  for (size_t i = 0; i + 4 < vertices.size(); i += 4) {
    mesh.AddQuad({vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]});
  }
  // When the texts on screen do not fit on one page, they must not drive each other from page to page.
  if (page != pageBefore && !wasLeavingPage) LeaveOldPages();
}

const std::string& Text::Shown() {
  if (!_derived.shownText) _derived.shownText = ShownText();
  return *_derived.shownText;
}

// They would stay right where they are, but on one page they are drawn together, and the old pages can go.
void Text::LeaveOldPages() {
  for (Component* found : SceneObject::FindComponents(TypeOf<Text>())) {
    auto& text = static_cast<Text&>(*found);
    // Texts without a page have no glyphs to move.
    if (!text._page || text._page == &GlyphAtlas::Shared().Page()) continue;
    text._leavingPage = true;
    text.MarkMeshDirty();
  }
}

}  // namespace parlour
