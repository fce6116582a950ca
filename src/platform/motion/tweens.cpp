/*
 * Makes tweens out of a getter, a setter and an end value, and hands them to the current
 * TweenSystem, without which making one throws. Values of different types are widened to a Vector4
 * on the way in and narrowed again before the setter, so that one ValueTween class serves them
 * all. OfPart builds on OfProperty, and that on OfValue, which registers the tween through
 * Started. The functions that act on a target look up its tweens in the same system and call the
 * matching Tween method on each.
 */
#include "platform/motion/tweens.h"

#include <algorithm>

#include "platform/gui/canvas_group.h"
#include "platform/gui/controls/scroll_view.h"
#include "platform/gui/controls/slider.h"
#include "platform/gui/image.h"
#include "platform/gui/layout/layout_element.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/text/text.h"
#include "platform/motion/detours.h"
#include "platform/motion/tween_system.h"

namespace parlour {
namespace {

// Where Widen puts the alpha of a colour, for use as the part in OfPart.
constexpr int kAlpha = 3;

// Parts that a type does not have are 0 both in the present value and in the end, and Narrow drops
// them again.
Vector4 Widen(float value) { return {value, 0, 0, 0}; }
Vector4 Widen(Vector2 value) { return {value, 0, 0}; }
Vector4 Widen(Vector3 value) { return {value, 0}; }
Vector4 Widen(Vector4 value) { return value; }
Vector4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Narrow(Vector4 value) {
  // Whole numbers are rounded rather than cut, so that 12.6 on the way from 10 to 20 is written as
  // 13.
  if constexpr (std::same_as<T, int>) {
    return RoundToInt(value.x);
  } else if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

template <class T>
T& Started(const Ref<T>& tween) {
  // The system's list holds a Ref, which keeps the tween alive once the caller's temporary one is
  // gone. The reference returned is good until the system drops the tween, so a caller who wants
  // it for longer needs a Ref of their own.
  TweenSystem::Current().Add(*tween);
  return *tween;
}

// T is deduced from `end`, and picks the Narrow that the setter gets. The type of the end must
// therefore fit the setter: 1.0f and Vector2(0) are written out in the callers below, since a
// plain 1 or 0 would make T an int and round every value.
template <class T, class Get, class Set>
ValueTween& OfValue(Object* subject, Get get, Set set, T end, float duration) {
  return Started(New<ValueTween>(
      subject, [get] { return Widen(get()); }, [set](Vector4 value) { set(Narrow<T>(value)); }, Widen(end), duration));
}

template <class Target, class T, class Get, class Set>
ValueTween& OfProperty(Target& target, Get get, Set set, T end, float duration) {
  // The closures outlive this call, so they hold a Ref instead of the bare reference. When the
  // object is destroyed, the tween is orphaned and MoveTo ends it before anything more is written.
  const Ref held(&target);
  return OfValue(
      &target, [=] { return std::invoke(get, *held); }, [=](T value) { std::invoke(set, *held, value); }, end,
      duration);
}

/// Of one part of a vector or a colour.
template <class Target, class Get, class Set>
ValueTween& OfPart(Target& target, Get get, Set set, int part, float end, float duration) {
  using Whole = std::invoke_result_t<Get, Target&>;
  // The number of parts is the number of floats in the type: 12 / 4 = 3 for a Vector3, so parts 0
  // to 2 are valid. Part 3 would otherwise be written to w and silently lost in Narrow.
  CheckIndex(part, sizeof(Whole) / sizeof(float));
  const auto getPart = [=](Target& self) { return Widen((self.*get)())[part]; };
  const auto setPart = [=](Target& self, float value) {
    // Reads the whole value afresh for every write and changes one part. Tweens of x and y, or of
    // a colour's alpha beside other code that sets its red, can thus run side by side; a whole
    // kept from the start would undo the others' changes each frame.
    Vector4 whole = Widen((self.*get)());
    whole[part] = value;
    (self.*set)(Narrow<Whole>(whole));
  };
  return OfProperty(target, getPart, setPart, end, duration);
}

template <class T>
Tween& OfCallbacks(Callback<T()> get, Callback<void(T)> set, T end, float duration) {
  // Checked here, so that the mistake shows where the tween is made and not frames later when it
  // first moves. There is no subject, so Play, Kill and the like do not find this tween by an
  // object until SetTarget names one.
  if (!get || !set) throw Error("the tween of a value needs a getter and a setter");
  return OfValue(nullptr, std::move(get), std::move(set), end, duration);
}

// The plain move, the jump, the punch and the shake all come through here and differ in their
// detour. It returns a ValueTween, so that callers can still set what only such a tween has.
ValueTween& OfAnchoredPosition(RectTransform& target, Vector2 end, float duration, bool snapping,
                               ValueTween::Detour detour = {}) {
  ValueTween& tween =
      OfProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
  tween.SetDetour(std::move(detour)).SetSnapping(snapping);
  return tween;
}

// `vibrato` counts swings per second, and a part of a swing is dropped: 10 over 0.25 s is 2.5, so
// 2. A very short duration can give 0.
int CountSwings(int vibrato, float duration) { return Truncate(vibrato * duration); }

std::vector<Tween*> TweensOf(const Object* target) {
  // For Find, a null target means all tweens. Here it means none, so that Kill on a missing object
  // does not stop every tween in the program.
  return target ? TweenSystem::Current().Find(target) : std::vector<Tween*>();
}

template <class Act>
int ForTweensOf(const Object* target, Act act) {
  // The list is complete before the first act, so tweens that a hook makes meanwhile are left out.
  // The bare pointers hold although a hook may kill a tween further on, since killed ones stay in
  // the system until its next step. The result counts the tweens found, including those on which
  // the act changed nothing.
  const std::vector<Tween*> tweens = TweensOf(target);
  for (Tween* tween : tweens) std::invoke(act, *tween);
  return static_cast<int>(tweens.size());
}

}  // namespace

void Tweens::Describe(TypeBuilder<Tweens>& type) {
  // Defaults stand for the last parameters, in order: `shaking` gives vibrato 10, randomness 90,
  // snapping off and fadeOut on, for both forms of Shake. A change in the order of those
  // parameters must be made here and in the names too.
  const Defaults off(false), on(true), shaking(10, 90, false, true);
  type.Static("NewSequence", &NewSequence)
      .Static("CallAfter", &CallAfter)
      .Names("seconds, action")
      .Static("OfFloat", &OfFloat)
      .Names("get, set(value), end, duration")
      .Static("OfInteger", &OfInteger)
      .Names("get, set(value), end, duration")
      .Static("OfVector2", &OfVector2)
      .Names("get, set(value), end, duration")
      .Static("OfVector3", &OfVector3)
      .Names("get, set(value), end, duration")
      .Static("OfColor", &OfColor)
      .Names("get, set(value), end, duration")
      .Static("Position", &Position, off)
      .Names("target, end, duration, snapping")
      .Static("PositionOnAxis", &PositionOnAxis, off)
      .Names("target, axis, end, duration, snapping")
      .Static("LocalPosition", &LocalPosition, off)
      .Names("target, end, duration, snapping")
      .Static("LocalPositionOnAxis", &LocalPositionOnAxis, off)
      .Names("target, axis, end, duration, snapping")
      .Static("Scale", &Scale)
      .Names("target, end, duration")
      .Static(
          "Scale",
          [](Transform& target, float end, float duration) -> Tween& { return Scale(target, Vector3(end), duration); })
      .Names("target, end, duration")
      .Static("ScaleOnAxis", &ScaleOnAxis)
      .Names("target, axis, end, duration")
      .Static("Rotation", &Rotation, on)
      .Names("target, angles, duration, shortest")
      .Static("LocalRotation", &LocalRotation, on)
      .Names("target, angles, duration, shortest")
      .Static("AnchoredPosition", &AnchoredPosition, off)
      .Names("target, end, duration, snapping")
      .Static("AnchoredPositionOnAxis", &AnchoredPositionOnAxis, off)
      .Names("target, axis, end, duration, snapping")
      .Static("AnchoredPosition3D", &AnchoredPosition3D, off)
      .Names("target, end, duration, snapping")
      .Static("SizeDelta", &SizeDelta, off)
      .Names("target, end, duration, snapping")
      .Static("Jump", &Jump, off)
      .Names("target, end, height, jumps, duration, snapping")
      .Static("Punch", &Punch, Defaults(10, 1, false))
      .Names("target, punch, duration, vibrato, elasticity, snapping")
      .Static("Shake", &Shake, shaking)
      .Names("target, duration, strength, vibrato, randomness, snapping, fadeOut")
      .Static(
          "Shake",
          [](RectTransform& target, float duration, float strength, int vibrato, float randomness, bool snapping,
             bool fadeOut) -> Tween& {
            return Shake(target, duration, Vector2(strength), vibrato, randomness, snapping, fadeOut);
          },
          shaking)
      .Names("target, duration, strength, vibrato, randomness, snapping, fadeOut")
      .Static("Colorize", Overload<Graphic&, Color, float>(&Colorize))
      .Names("target, end, duration")
      .Static("Colorize", Overload<Shadow&, Color, float>(&Colorize))
      .Names("target, end, duration")
      .Static("BlendColor", &BlendColor)
      .Names("target, end, duration")
      .Static("Fade", Overload<Graphic&, float, float>(&Fade))
      .Names("target, alpha, duration")
      .Static("Fade", Overload<Shadow&, float, float>(&Fade))
      .Names("target, alpha, duration")
      .Static("Fade", Overload<CanvasGroup&, float, float>(&Fade))
      .Names("target, alpha, duration")
      .Static("EffectDistance", &EffectDistance)
      .Names("target, end, duration")
      .Static("FillAmount", &FillAmount)
      .Names("target, end, duration")
      .Static("FontSize", &FontSize)
      .Names("target, end, duration")
      .Static("TypeText", &TypeText, Defaults(true, ScrambleMode::None, ""))
      .Names("target, end, duration, richText, scramble, scrambleCharacters")
      .Static("MinSize", &MinSize, off)
      .Names("target, end, duration, snapping")
      .Static("PreferredSize", &PreferredSize, off)
      .Names("target, end, duration, snapping")
      .Static("FlexibleSize", &FlexibleSize, off)
      .Names("target, end, duration, snapping")
      .Static("SliderValue", &SliderValue, off)
      .Names("target, end, duration, snapping")
      .Static("Scroll", &Scroll)
      .Names("target, end, duration")
      .Static("ScrollOnAxis", &ScrollOnAxis)
      .Names("target, axis, end, duration")
      .Static("MaterialFloat", &MaterialFloat)
      .Names("target, property, end, duration")
      .Static("MaterialVector", &MaterialVector)
      .Names("target, property, end, duration")
      .Static("MaterialColor", &MaterialColor)
      .Names("target, property, end, duration")
      .Static("Play", &Play)
      .Names("target")
      .Static("Pause", &Pause)
      .Names("target")
      .Static("Restart", &Restart)
      .Names("target")
      .Static("Complete", &Complete)
      .Names("target")
      .Static("Kill", &Kill, off)
      .Names("target, complete")
      .Static("KillAll", &KillAll, off)
      .Names("complete")
      .Static("IsTweening", &IsTweening)
      .Names("target");
}

Sequence& Tweens::NewSequence() { return Started(Ref(new Sequence)); }

// A sequence that holds nothing but the callback. Killing the returned tween before the time is up
// cancels the call, and SetUnscaledTime makes it ignore the time scale.
Tween& Tweens::CallAfter(float seconds, Action action) {
  return NewSequence().InsertCallback(seconds, std::move(action));
}

Tween& Tweens::OfFloat(Callback<float()> get, Callback<void(float)> set, float end, float duration) {
  return OfCallbacks(std::move(get), std::move(set), end, duration);
}

Tween& Tweens::OfInteger(Callback<int()> get, Callback<void(int)> set, int end, float duration) {
  return OfCallbacks(std::move(get), std::move(set), end, duration);
}

Tween& Tweens::OfVector2(Callback<Vector2()> get, Callback<void(Vector2)> set, Vector2 end, float duration) {
  return OfCallbacks(std::move(get), std::move(set), end, duration);
}

Tween& Tweens::OfVector3(Callback<Vector3()> get, Callback<void(Vector3)> set, Vector3 end, float duration) {
  return OfCallbacks(std::move(get), std::move(set), end, duration);
}

Tween& Tweens::OfColor(Callback<Color()> get, Callback<void(Color)> set, Color end, float duration) {
  return OfCallbacks(std::move(get), std::move(set), end, duration);
}

Tween& Tweens::Position(Transform& target, Vector3 end, float duration, bool snapping) {
  return OfProperty(target, &Transform::Position, &Transform::SetPosition, end, duration).SetSnapping(snapping);
}

Tween& Tweens::PositionOnAxis(Transform& target, int axis, float end, float duration, bool snapping) {
  return OfPart(target, &Transform::Position, &Transform::SetPosition, axis, end, duration).SetSnapping(snapping);
}

Tween& Tweens::LocalPosition(Transform& target, Vector3 end, float duration, bool snapping) {
  return OfProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::LocalPositionOnAxis(Transform& target, int axis, float end, float duration, bool snapping) {
  return OfPart(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::Scale(Transform& target, Vector3 end, float duration) {
  return OfProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween& Tweens::ScaleOnAxis(Transform& target, int axis, float end, float duration) {
  return OfPart(target, &Transform::LocalScale, &Transform::SetLocalScale, axis, end, duration);
}

// Moves the three Euler angles as numbers. Angles a full turn apart are the same rotation, so
// there is more than one way to the end; SetShortestTurn settles which is taken.
Tween& Tweens::Rotation(Transform& target, Vector3 angles, float duration, bool shortest) {
  return OfProperty(target, &Transform::EulerAngles, &Transform::SetEulerAngles, angles, duration)
      .SetShortestTurn(shortest);
}

Tween& Tweens::LocalRotation(Transform& target, Vector3 angles, float duration, bool shortest) {
  return OfProperty(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, angles, duration)
      .SetShortestTurn(shortest);
}

Tween& Tweens::AnchoredPosition(RectTransform& target, Vector2 end, float duration, bool snapping) {
  return OfAnchoredPosition(target, end, duration, snapping);
}

Tween& Tweens::AnchoredPositionOnAxis(RectTransform& target, int axis, float end, float duration, bool snapping) {
  return OfPart(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::AnchoredPosition3D(RectTransform& target, Vector3 end, float duration, bool snapping) {
  return OfProperty(target, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::SizeDelta(RectTransform& target, Vector2 end, float duration, bool snapping) {
  return OfProperty(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration)
      .SetSnapping(snapping);
}

Sequence& Tweens::Jump(RectTransform& target, Vector2 end, float height, int jumps, float duration, bool snapping) {
  Sequence& sequence = NewSequence();
  // The move itself lies inside the sequence, where Find passes over it. Without a target on the
  // sequence, Kill or IsTweening for this object would miss the jump.
  sequence.SetTarget(&target);
  // Linear replaces the OutQuad that a tween has at first, so the jumps are evenly paced and an
  // ease set on the returned sequence is not laid over another one.
  return sequence.Append(
      OfAnchoredPosition(target, end, duration, snapping, JumpDetour(height, jumps)).SetEase(Ease::Linear));
}

Tween& Tweens::Punch(RectTransform& target, Vector2 punch, float duration, int vibrato, float elasticity,
                     bool snapping) {
  // The tween proper goes nowhere: an end of 0, made relative, is the place where it starts, so
  // all visible movement comes from the detour and the target comes back to rest there. Linear
  // keeps the swings even, where OutQuad would crowd them into the beginning.
  auto detour = PunchDetour(punch, CountSwings(vibrato, duration), elasticity);
  return OfAnchoredPosition(target, Vector2(0), duration, snapping, std::move(detour))
      .SetRelative()
      .SetEase(Ease::Linear);
}

Tween& Tweens::Shake(RectTransform& target, float duration, Vector2 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
  // Built like Punch, on a relative way of 0, with a strength for each axis. With vibrato 10, a
  // shake of 0.5 s gets 5 swings.
  auto detour = ShakeDetour(strength, CountSwings(vibrato, duration), randomness, fadeOut);
  return OfAnchoredPosition(target, Vector2(0), duration, snapping, std::move(detour))
      .SetRelative()
      .SetEase(Ease::Linear);
}

Tween& Tweens::Colorize(Graphic& target, Color end, float duration) {
  return OfProperty(target, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween& Tweens::Colorize(Shadow& target, Color end, float duration) {
  return OfProperty(target, &Shadow::GetColor, &Shadow::SetColor, end, duration);
}

// The way is measured now, so that tweens made together do not count each other's first step into theirs.
Tween& Tweens::BlendColor(Graphic& target, Color end, float duration) {
  // What this tween has added to the colour so far, shared by the getter and the setter. The
  // setter adds only the difference to the last sum: with red going from 0.2 to 1 the way is 0.8,
  // and when the sum rises from 0.4 to 0.6, red gets 0.2 more. Several blends on one graphic
  // therefore add up instead of overwriting each other, and a falling sum takes its share off
  // again.
  const auto added = std::make_shared<Color>(Color::Clear());
  const auto add = [added](Graphic& self, Color sum) {
    self.SetColor(self.GetColor() + (sum - std::exchange(*added, sum)));
  };
  return OfProperty(
      target, [added](Graphic&) { return *added; }, add, end - target.GetColor(), duration);
}

Tween& Tweens::Fade(Graphic& target, float alpha, float duration) {
  // Goes through OfPart, so red, green and blue stay free for others to change during the fade.
  return OfPart(target, &Graphic::GetColor, &Graphic::SetColor, kAlpha, alpha, duration);
}

Tween& Tweens::Fade(Shadow& target, float alpha, float duration) {
  return OfPart(target, &Shadow::GetColor, &Shadow::SetColor, kAlpha, alpha, duration);
}

Tween& Tweens::Fade(CanvasGroup& target, float alpha, float duration) {
  return OfProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween& Tweens::EffectDistance(Shadow& target, Vector2 end, float duration) {
  return OfProperty(target, &Shadow::Distance, &Shadow::SetDistance, end, duration);
}

Tween& Tweens::FillAmount(Image& target, float end, float duration) {
  // Clamped first, so that the whole duration is used: a linear way from 0 to 1.5 would be past
  // full after two thirds of the time.
  return OfProperty(target, &Image::FillAmount, &Image::SetFillAmount, Clamp01(end), duration);
}

Tween& Tweens::FontSize(Text& target, int end, float duration) {
  return OfProperty(target, &Text::FontSize, &Text::SetFontSize, end, duration);
}

Tween& Tweens::TypeText(Text& target, std::string end, float duration, bool richText, ScrambleMode scramble,
                        std::string_view scrambleCharacters) {
  // Shared, because `begin` and `type` are copied into separate closures and must work on the same
  // typewriter.
  const auto typewriter = std::make_shared<Typewriter>(std::move(end), richText, scramble, scrambleCharacters);
  // Serves as the getter. The old text is taken when the tween asks for its start value, not when
  // it is made, and the value itself runs from 0 to 1 as the share that TextAt turns into text.
  const auto begin = [typewriter](Text& self) {
    typewriter->SetOldText(self.GetText());
    return 0.0f;
  };
  const auto type = [typewriter](Text& self, float share) { self.SetText(typewriter->TextAt(share)); };
  return OfProperty(target, begin, type, 1.0f, duration);
}

Tween& Tweens::MinSize(LayoutElement& target, Vector2 end, float duration, bool snapping) {
  return OfProperty(target, &LayoutElement::MinSize, &LayoutElement::SetMinSize, end, duration).SetSnapping(snapping);
}

Tween& Tweens::PreferredSize(LayoutElement& target, Vector2 end, float duration, bool snapping) {
  return OfProperty(target, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::FlexibleSize(LayoutElement& target, Vector2 end, float duration, bool snapping) {
  return OfProperty(target, &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize, end, duration)
      .SetSnapping(snapping);
}

Tween& Tweens::SliderValue(Slider& target, float end, float duration, bool snapping) {
  return OfProperty(target, &Slider::GetValue, &Slider::SetValue, end, duration).SetSnapping(snapping);
}

Tween& Tweens::Scroll(ScrollView& target, Vector2 end, float duration) {
  // SetNormalizedPosition has several forms, and its bare address would leave the template nothing
  // to deduce from.
  const auto set = Overload<Vector2>(&ScrollView::SetNormalizedPosition);
  return OfProperty(target, &ScrollView::NormalizedPosition, set, end, duration);
}

Tween& Tweens::ScrollOnAxis(ScrollView& target, int axis, float end, float duration) {
  // This does not go through OfPart and so checks the axis itself: 0 or 1. The setter for a single
  // axis is used, so there is no need to read the whole position and write it back.
  CheckIndex(axis, Vector2::length());
  const auto get = [axis](ScrollView& self) { return self.NormalizedPosition()[axis]; };
  const auto set = [axis](ScrollView& self, float position) { self.SetNormalizedPosition(axis, position); };
  return OfProperty(target, get, set, end, duration);
}

Tween& Tweens::MaterialFloat(Material& target, const std::string& property, float end, float duration) {
  // The number travels in x, and the end of y, z and w is 0.
  return MaterialVector(target, property, Widen(end), duration);
}

Tween& Tweens::MaterialVector(Material& target, const std::string& property, Vector4 end, float duration) {
  // The name is copied into both closures, since the caller's string may be gone by the time the
  // tween runs.
  const auto get = [property](Material& self) { return self.GetVector(property); };
  const auto set = [property](Material& self, Vector4 value) { self.SetVector(property, value); };
  return OfProperty(target, get, set, end, duration);
}

Tween& Tweens::MaterialColor(Material& target, const std::string& property, Color end, float duration) {
  return MaterialVector(target, property, Widen(end), duration);
}

int Tweens::Play(const Object* target) { return ForTweensOf(target, &Tween::Play); }
int Tweens::Pause(const Object* target) { return ForTweensOf(target, &Tween::Pause); }
int Tweens::Restart(const Object* target) { return ForTweensOf(target, &Tween::Restart); }
// An endless tween is counted as well, though Complete leaves it running.
int Tweens::Complete(const Object* target) { return ForTweensOf(target, &Tween::Complete); }

int Tweens::Kill(const Object* target, bool complete) {
  return ForTweensOf(target, [&](Tween& tween) { tween.Kill(complete); });
}

void Tweens::KillAll(bool complete) {
  // Here null is meant as all tweens outside sequences. A tween that an earlier one's hook has
  // already killed is still in the list, but killing it again does nothing. What the hooks newly
  // make is not in the list and lives on.
  for (Tween* tween : TweenSystem::Current().Find(nullptr)) tween->Kill(complete);
}

// A tween that is still waiting out its delay counts, while a paused or completed one does not.
bool Tweens::IsTweening(const Object* target) { return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying); }

}  // namespace parlour
