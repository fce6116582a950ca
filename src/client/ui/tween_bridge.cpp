/*
 * Adapts tween factories that take vectors and colours to functions that take separate numbers,
 * and registers them under the names scripts call. Factories whose arguments are plain already,
 * such as the fades, are registered directly. The adapters start nothing of their own: they pack
 * the numbers and return the tween or sequence that the factory made, so the caller can go on
 * configuring it.
 */
#include "client/ui/tween_bridge.h"

#include "platform/gui/canvas_group.h"
#include "platform/gui/controls/slider.h"
#include "platform/gui/image.h"
#include "platform/gui/layout/layout_element.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/text/text.h"
#include "platform/motion/tweens.h"

namespace parlour {
namespace {

// The factory is a template argument and not a parameter, so that each instantiation is an
// ordinary function which Static can register. The Target type also picks the right overload of
// the factory.
template <class Target, Tween& (*make)(Target&, Vector2, float, bool)>
Tween& ToVector(Target& target, float x, float y, float duration, bool snapping) {
  return make(target, {x, y}, duration, snapping);
}

// The same scheme for colours. Instantiated with Graphic and with Shadow, it selects two different
// overloads of Tweens::Colorize.
template <class Target, Tween& (*make)(Target&, Color, float)>
Tween& ToColor(Target& target, float r, float g, float b, float a, float duration) {
  return make(target, {r, g, b, a}, duration);
}

Tween& AnchorPos3D(RectTransform& rect, float x, float y, float z, float duration, bool snapping) {
  return Tweens::AnchoredPosition3D(rect, {x, y, z}, duration, snapping);
}

Sequence& Jump(RectTransform& rect, float x, float y, float power, int jumps, float duration, bool snapping) {
  return Tweens::Jump(rect, {x, y}, power, jumps, duration, snapping);
}

Tween& Punch(RectTransform& rect, float x, float y, float duration, int vibrato, float elasticity, bool snapping) {
  return Tweens::Punch(rect, {x, y}, duration, vibrato, elasticity, snapping);
}

// The factory wants the strength as a vector after the duration, and its last argument is fixed at
// true here, out of the scripts' reach. Numbers and bools convert to one another silently, so
// swapped arguments would still compile.
Tween& Shake(RectTransform& rect, float duration, float x, float y, int vibrato, float randomness, bool snapping) {
  return Tweens::Shake(rect, duration, {x, y}, vibrato, randomness, snapping, true);
}

// One strength for both axes: 10 is passed on as x = 10, y = 10.
Tween& ShakeEvenly(RectTransform& rect, float duration, float strength, int vibrato, float randomness, bool snapping) {
  return Shake(rect, duration, strength, strength, vibrato, randomness, snapping);
}

Tween& Scale(Shadow& outline, float x, float y, float duration) {
  return Tweens::EffectDistance(outline, {x, y}, duration);
}

Tween& TypeText(Text& text, std::string end, float duration, bool richText, ScrambleMode scramble,
                const OptionalText& characters) {
  // Absent characters become an empty string. The end text was taken by value, so it can be moved
  // on without a second copy.
  return Tweens::TypeText(text, std::move(end), duration, richText, scramble, characters.value_or(""));
}

}  // namespace

// Some names are registered twice with different signatures: "Color" and "Fade" differ in the type
// of the target, "ShakeAnchorPos" in the number of arguments, six for one strength and seven for x
// and y. Fade needs Overload because the address of an overloaded function is ambiguous by itself.
// The strings in Names have to follow the order of the parameters.
void TweenBridge::Describe(TypeBuilder<TweenBridge>& type) {
  type.Static("AnchorPos", &ToVector<RectTransform, Tweens::AnchoredPosition>)
      .Names("target, x, y, duration, snapping")
      .Static("AnchorPos3D", &AnchorPos3D)
      .Names("rect, x, y, z, duration, snapping")
      .Static("BlendableColor", &ToColor<Graphic, Tweens::BlendColor>)
      .Names("target, r, g, b, a, duration")
      .Static("Color", &ToColor<Graphic, Tweens::Colorize>)
      .Names("target, r, g, b, a, duration")
      .Static("Color", &ToColor<Shadow, Tweens::Colorize>)
      .Names("target, r, g, b, a, duration")
      .Static("Fade", Overload<CanvasGroup&, float, float>(&Tweens::Fade))
      .Names("target, alpha, duration")
      .Static("Fade", Overload<Graphic&, float, float>(&Tweens::Fade))
      .Names("target, alpha, duration")
      .Static("Fade", Overload<Shadow&, float, float>(&Tweens::Fade))
      .Names("target, alpha, duration")
      .Static("FillAmount", &Tweens::FillAmount)
      .Names("target, end, duration")
      .Static("FlexibleSize", &ToVector<LayoutElement, Tweens::FlexibleSize>)
      .Names("target, x, y, duration, snapping")
      .Static("MinSize", &ToVector<LayoutElement, Tweens::MinSize>)
      .Names("target, x, y, duration, snapping")
      .Static("PreferredSize", &ToVector<LayoutElement, Tweens::PreferredSize>)
      .Names("target, x, y, duration, snapping")
      .Static("JumpAnchorPos", &Jump)
      .Names("rect, x, y, power, jumps, duration, snapping")
      .Static("PunchAnchorPos", &Punch)
      .Names("rect, x, y, duration, vibrato, elasticity, snapping")
      .Static("ShakeAnchorPos", &ShakeEvenly)
      .Names("rect, duration, strength, vibrato, randomness, snapping")
      .Static("ShakeAnchorPos", &Shake)
      .Names("rect, duration, x, y, vibrato, randomness, snapping")
      .Static("Scale", &Scale)
      .Names("outline, x, y, duration")
      .Static("SizeDelta", &ToVector<RectTransform, Tweens::SizeDelta>)
      .Names("target, x, y, duration, snapping")
      .Static("Text", &TypeText)
      .Names("text, end, duration, richText, scramble, characters")
      .Static("Value", &Tweens::SliderValue)
      .Names("target, end, duration, snapping");
}

}  // namespace parlour
