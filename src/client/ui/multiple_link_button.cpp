/*
 * Underlines a text line by line and turns clicks on it into _clickEvent. Update watches how many
 * characters the text has generated; on a change GetUnderlinePropertys measures the generated
 * lines, and CreateUnderLines replaces the child images with new ones. Start hooks the click to a
 * Button on the same object. Pressing and releasing go to Dim, which rewrites the alpha in the
 * textures listed in _lines.
 */
#include "client/ui/multiple_link_button.h"

#include <algorithm>

#include "client/ui/shortcut_extensions.h"
#include "platform/gui/controls/button.h"

namespace parlour {
namespace {

// Dim multiplies by it on a press and divides by it on release, so it must not be 0.
constexpr float kPressedAlpha = 0.7f;

}  // namespace

void UnderlineProperty::Describe(TypeBuilder<UnderlineProperty, Object>& type) {
  type.Constructor<>()
      .Field("_color", &Self::_color, kScript)
      .Field("_position", &Self::_position, kScript)
      .Field("_width", &Self::_width, kScript)
      .Field("_height", &Self::_height, kScript)
      .Field("_privot", &Self::_privot, kScript);
}

void MultipleLinkButton::Describe(TypeBuilder<MultipleLinkButton, ScriptComponent>& type) {
  type.Field("ClickEvent", &Self::_clickEvent, kScript)
      .Method("Start", &Self::Start)
      .Method("Update", &Self::Update)
      .Method("GetUnderlinePropertys", &Self::GetUnderlinePropertys)
      .Method("GetWidth",
              [](const Self&, int start, const std::vector<Ref<GeneratedCharacter>>& characters) {
                return GetWidth(start, characters);
              })
      .Names("start, characters")
      .Method("GetTextAnchorPivot", [](const Self&, TextAnchor alignment) { return PivotOf(alignment); })
      .Names("alignment")
      .Method("CreateUnderLines", &Self::CreateUnderLines)
      .Names("underlines")
      .Method("OnPointerDown", [](Self& self, PointerEventData*) { self.Dim(true); })
      .Names("event")
      .Method("OnPointerUp", [](Self& self, PointerEventData*) { self.Dim(false); })
      .Names("event");
}

void MultipleLinkButton::Start() {
  // A set _onClick marks that the listener is in place, so a second call from a script does not
  // add another.
  if (_onClick) return;
  _onClick = [self = Ref(this)] {
    if (self) self->_clickEvent();
  };
  ShortcutExtensions::AddUniqueComponent<Button>(Owner()).onClick->AddListener(_onClick);
}

void MultipleLinkButton::Update() {
  if (!_text && !GetComponent<Text>()) return;
  const size_t count = OwnText().Generator().Characters().size();
  // The stored count is empty at first, so the first update with a text makes the underlines even
  // for 0 characters. A change that keeps the count, such as "abc" to "xyz", leaves them as they
  // are.
  if (std::exchange(_curCharacterCount, count) != count) CreateUnderLines(GetUnderlinePropertys());
}

Text& MultipleLinkButton::OwnText() {
  if (!_text) _text = GetComponent<Text>();
  return *_text;
}

MultipleLinkButton::Underlines MultipleLinkButton::GetUnderlinePropertys() {
  Text& text = OwnText();
  const auto generated = New<GeneratedText>(text.Generator());
  Underlines underlines;
  for (const Ref<GeneratedLine>& line : generated->lines) {
    UnderlineProperty& underline = *underlines.emplace_back(New<UnderlineProperty>());
    const Vector2 cursor = generated->characters.at(line->start)->cursor;
    underline._color = text.GetColor();
    underline._position = {cursor.x, cursor.y - line->height, 0};
    underline._width = GetWidth(line->start, generated->characters);
    // A tenth of the font size in whole units, but at least 1: size 24 gives 2, and size 9 gives
    // 1.
    underline._height = static_cast<float>(std::max(text.FontSize() / 10, 1));
    underline._privot = PivotOf(text.Settings().alignment);
  }
  return underlines;
}

// Walks on while the next cursor is not further left, as a step back means a new line. For cursors
// at 0, 10, 20 and 0 it stops at the third, and the width is 20. A start past the end gives 0.
float MultipleLinkButton::GetWidth(int start, const std::vector<Ref<GeneratedCharacter>>& characters) {
  if (start >= std::ssize(characters)) return 0;
  size_t end = CheckIndex(start, characters.size());
  while (end + 1 < characters.size() && characters[end]->cursor.x <= characters[end + 1]->cursor.x) ++end;
  return characters[end]->cursor.x - characters[start]->cursor.x;
}

void MultipleLinkButton::CreateUnderLines(const Underlines& underlines) {
  // Copied first, because destroying a child changes the list being walked. Everything below the
  // object goes, not only underlines, so nothing else can be kept there.
  const std::span<Transform* const> children = GetTransform().Children();
  for (Transform* child : std::vector(children.begin(), children.end())) child->Owner().DestroyNow();
  _lines.clear();
  for (const Ref<UnderlineProperty>& underline : underlines) AddUnderline(*underline);
}

void MultipleLinkButton::AddUnderline(const UnderlineProperty& underline) {
  const float side = PivotOf(OwnText().Settings().alignment).x;
  SceneObject& object = SceneObject::Create(fmt::format("underline{}", _lines.size()), &GetTransform());
  object.SetLayer(Owner().Layer());
  Image& image = *_lines.emplace_back(&object.AddComponent<Image>());
  RectTransform& rect = object.GetRectTransform();
  rect.SetPivot(underline._privot);
  // The place has to fit the pivot. For a line at x = 20 that is 80 wide, side 0 gives 20, its
  // left end, and side 1 gives 100, its right end. Centred lines sit at 0, whatever their width.
  rect.SetAnchoredPosition({side == 0.5f ? 0 : underline._position.x + underline._width * side, underline._position.y});

  const int width = std::clamp(Truncate(underline._width), 0, Bitmap::kMaxSide);
  const int height = std::clamp(Truncate(underline._height), 0, Bitmap::kMaxSide);
  rect.SetSizeDelta(Vector2(width, height));
  // An underline with an empty side keeps its object and its entry in _lines but gets no sprite,
  // and Dim passes over it.
  if (width == 0 || height == 0) return;
  image.SetSprite(New<Sprite>(*New<Texture2D>(Bitmap(width, height, Color32::From(underline._color)))));
}

void MultipleLinkButton::Dim(bool pressed) {
  for (const Ref<Image>& line : _lines) {
    Texture2D* texture = line && line->GetSprite() ? line->GetSprite()->GetTexture() : nullptr;
    if (!texture) continue;
    std::vector<Color> pixels = texture->Pixels(texture->Bounds());
    for (Color& pixel : pixels) pixel.a = pressed ? pixel.a * kPressedAlpha : pixel.a / kPressedAlpha;
    texture->SetPixels(texture->Bounds(), pixels);
  }
}

}  // namespace parlour
