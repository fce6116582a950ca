#pragma once

#include "platform/motion/sequence.h"
#include "platform/motion/typewriter.h"

namespace parlour {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Material;
class RectTransform;
class ScrollView;
class Shadow;
class Slider;
class Text;
class Transform;

/// Makes tweens, and finds them by their targets. A tween's target is the maker's first argument. It takes its starting
/// value when it starts, after its delay. With `snapping` it writes whole numbers only.
class Tweens {
  PARLOUR_STATIC_CLASS(Tweens, "Tweening.Tweens");

  static Sequence& NewSequence();
  static Tween& CallAfter(float seconds, Action action);

  // Of any value. They have no target until they are given one.
  static Tween& OfFloat(Callback<float()> get, Callback<void(float)> set, float end, float duration);
  static Tween& OfInteger(Callback<int()> get, Callback<void(int)> set, int end, float duration);
  static Tween& OfVector2(Callback<Vector2()> get, Callback<void(Vector2)> set, Vector2 end, float duration);
  static Tween& OfVector3(Callback<Vector3()> get, Callback<void(Vector3)> set, Vector3 end, float duration);
  static Tween& OfColor(Callback<Color()> get, Callback<void(Color)> set, Color end, float duration);

  // An axis is 0 for x, 1 for y and 2 for z; the other parts are left alone.
  static Tween& Position(Transform& target, Vector3 end, float duration, bool snapping = false);
  static Tween& PositionOnAxis(Transform& target, int axis, float end, float duration, bool snapping = false);
  static Tween& LocalPosition(Transform& target, Vector3 end, float duration, bool snapping = false);
  static Tween& LocalPositionOnAxis(Transform& target, int axis, float end, float duration, bool snapping = false);
  static Tween& Scale(Transform& target, Vector3 end, float duration);
  static Tween& ScaleOnAxis(Transform& target, int axis, float end, float duration);
  /// With `shortest` each angle takes the shorter way round; without, it runs through every number up to its end.
  static Tween& Rotation(Transform& target, Vector3 angles, float duration, bool shortest = true);
  static Tween& LocalRotation(Transform& target, Vector3 angles, float duration, bool shortest = true);

  static Tween& AnchoredPosition(RectTransform& target, Vector2 end, float duration, bool snapping = false);
  static Tween& AnchoredPositionOnAxis(RectTransform& target, int axis, float end, float duration,
                                       bool snapping = false);
  static Tween& AnchoredPosition3D(RectTransform& target, Vector3 end, float duration, bool snapping = false);
  static Tween& SizeDelta(RectTransform& target, Vector2 end, float duration, bool snapping = false);

  // These three move the anchored position. `vibrato` counts swings a second; see detours.h for the rest.
  static Sequence& Jump(RectTransform& target, Vector2 end, float height, int jumps, float duration,
                        bool snapping = false);
  static Tween& Punch(RectTransform& target, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
  static Tween& Shake(RectTransform& target, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);

  static Tween& Colorize(Graphic& target, Color end, float duration);
  static Tween& Colorize(Shadow& target, Color end, float duration);
  /// Adds its change to whatever else changes the colour meanwhile.
  static Tween& BlendColor(Graphic& target, Color end, float duration);
  static Tween& Fade(Graphic& target, float alpha, float duration);
  static Tween& Fade(Shadow& target, float alpha, float duration);
  static Tween& Fade(CanvasGroup& target, float alpha, float duration);
  static Tween& EffectDistance(Shadow& target, Vector2 end, float duration);
  static Tween& FillAmount(Image& target, float end, float duration);

  static Tween& FontSize(Text& target, int end, float duration);
  static Tween& TypeText(Text& target, std::string end, float duration, bool richText = true,
                         ScrambleMode scramble = ScrambleMode::None, std::string_view scrambleCharacters = {});

  static Tween& MinSize(LayoutElement& target, Vector2 end, float duration, bool snapping = false);
  static Tween& PreferredSize(LayoutElement& target, Vector2 end, float duration, bool snapping = false);
  static Tween& FlexibleSize(LayoutElement& target, Vector2 end, float duration, bool snapping = false);
  static Tween& SliderValue(Slider& target, float end, float duration, bool snapping = false);
  /// Of the normalised position.
  static Tween& Scroll(ScrollView& target, Vector2 end, float duration);
  static Tween& ScrollOnAxis(ScrollView& target, int axis, float end, float duration);

  static Tween& MaterialFloat(Material& target, const std::string& property, float end, float duration);
  static Tween& MaterialVector(Material& target, const std::string& property, Vector4 end, float duration);
  static Tween& MaterialColor(Material& target, const std::string& property, Color end, float duration);

  // Each acts on the tweens with that target that are in no sequence, and returns how many there are. Those that their
  // hooks make meanwhile are left alone.
  static int Play(const Object* target);
  static int Pause(const Object* target);
  static int Restart(const Object* target);
  static int Complete(const Object* target);
  static int Kill(const Object* target, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
};

}  // namespace parlour
