/*
 * Builds a dialog from scene objects: an overlay with a scaled canvas, three rows of text and a
 * button for each choice. AddRow makes and places an object, and Write puts centred text on it. A
 * click destroys the whole dialog, and only then runs the choice's action.
 */
#include "platform/providers/test_dialog.h"

#include "platform/device/screen.h"
#include "platform/gui/canvas.h"
#include "platform/gui/controls/button.h"
#include "platform/gui/raw_image.h"
#include "platform/gui/text/text.h"
#include "platform/providers/overlay.h"

namespace parlour {
namespace {

constexpr Vector2 kDesignSize{750, 1000};
constexpr Vector2 kButtonSize{480, 88};
constexpr float kButtonPitch = 112;
constexpr Color kBackground{0.1f, 0.11f, 0.14f};
constexpr Color kAmber{1, 0.75f, 0.1f};

SceneObject& AddRow(SceneObject& parent, std::string name, float y, Vector2 size) {
  RectTransform& rect = SceneObject::Create(std::move(name), &parent.GetTransform()).MakeRectTransform();
  rect.SetAnchoredPosition({0, y});
  rect.SetSizeDelta(size);
  return rect.Owner();
}

void Write(SceneObject& object, std::string words, int size, Color color) {
  Text& text = object.AddComponent<Text>();
  // The settings are copied, changed and set back as a whole, so those not named here keep their
  // values.
  TextSettings settings = text.Settings();
  settings.fontSize = size;
  settings.alignment = TextAnchor::MiddleCenter;
  text.SetSettings(std::move(settings));
  text.SetText(std::move(words));
  text.SetColor(color);
}

}  // namespace

SceneObject& OpenTestDialog(std::string name, const std::string& title, const std::string& text,
                            const std::vector<TestChoice>& choices) {
  SceneObject& dialog = CreateOverlay(std::move(name), OverlayLevel::Dialog);
  // The smaller ratio lets the whole design fit: a screen of 1500x3000 gives 2 and 3, so the
  // factor is 2.
  const Vector2 scale = Screen::Size() / kDesignSize;
  dialog.GetComponent<Canvas>()->SetScaleFactor(std::min(scale.x, scale.y));
  dialog.AddComponent<RawImage>().SetColor(kBackground);
  Write(AddRow(dialog, "Label", 400, {700, 60}), "SANDBOX · 仅供测试", 36, kAmber);
  Write(AddRow(dialog, "Title", 290, {700, 100}), title, 60, Color::White());
  Write(AddRow(dialog, "Text", 140, {640, 180}), text, 30, Color::White().WithAlpha(0.75f));

  float y = -40;
  for (const TestChoice& choice : choices) {
    // std::exchange hands out the present y and moves it down for the next button: -40, -152,
    // -264.
    SceneObject& button = AddRow(dialog, choice.name, std::exchange(y, y - kButtonPitch), kButtonSize);
    button.AddComponent<RawImage>().SetColor(kAmber);
    Write(AddRow(button, "Label", 0, kButtonSize), choice.label, 34, kBackground);
    // The listener keeps its own copy of the action, since the caller's choices may be gone by the
    // time of the click.
    button.AddComponent<Button>().onClick->AddListener([dialog = Ref(&dialog), then = choice.then] {
      dialog->DestroyNow();
      then();
    });
  }
  return dialog;
}

}  // namespace parlour
