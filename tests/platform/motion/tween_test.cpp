/*
 * Tests tweens and their sequences, mostly through Lua: a script starts them, the fixture steps
 * whole frames or the script seeks directly, and the values reached are compared with ones worked
 * out by hand. The fixture's script defines shared globals, among them a linear move along x and a
 * notebook of hook calls. Reading the notebook empties it, so a check sees just the hooks called
 * since the previous reading. Values and tweens carry over between the steps of a test, which
 * makes their order matter.
 */
#include <nlohmann/json.hpp>

#include "platform/motion/tween_system.h"
#include "platform/motion/tweens.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public WorldTest {
 protected:
  // The Lua globals set here serve the tests as a small vocabulary. `moveX` is linear so that x
  // grows in proportion to time.
  TweenTest() {
    Spawn(R"({"name": "Card", "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Outline"},
              {"type": "Engine.CanvasGroup"}], "children": [{"name": "Label", "components": [{"type": "Engine.UI.Text"}]}]})");
    Step();
    Lua(R"(
      Tweens, Ease, Yoyo = Tweening.Tweens, Tweening.Ease, Tweening.LoopKind.Yoyo
      card = Engine.SceneObject.Find("Card")
      rect, image = card.transform, card:GetComponent(Engine.UI.Image)
      label = card:GetComponentInChildren(Engine.UI.Text)
      function moveX(x, seconds) return Tweens.LocalPositionOnAxis(rect, 0, x, seconds):SetEase(Ease.Linear) end
      function x() return rect.localPosition.x end

      local notes = {}
      function note(word) return function() notes[#notes + 1] = word end end
      function noted()
        local all = table.concat(notes, " ")
        notes = {}
        return all
      end
    )");
  }

  /// Runs the source after so many seconds.
  void After(double seconds, std::string_view source) {
    // Rounding keeps a quotient just below a whole number from losing a frame. Zero seconds runs
    // the source without a step.
    Step(RoundToInt(seconds / kFrameSeconds));
    Lua(source);
  }

  // Built before the constructor's body and destroyed before the base class, so it never outlives
  // the world it refers to.
  TweenSystem tweens{world};
};

TEST(EaseTest, EveryEaseRunsWithoutJumpsFromZeroToOne) {
  // The loop relies on the eases being numbered from 0 with InOutBounce as the last.
  for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float share = Eased(Ease{number}, step / 1000.0f);
      // std::exchange hands over the previous value while storing the new one, so neighbouring
      // steps are compared. The first is compared with 0.
      ASSERT_NEAR(share, std::exchange(last, share), 0.05f) << number << " at " << step;
    }
    EXPECT_EQ(last, 1);
  }
  // By hand: 1 - 0.5^2 = 0.75, 4 * 0.25^3 = 0.0625 and 1 - 2^-1 = 0.5. The bounce is caught at its
  // low point between two walls, and OutBack overshoots 1 before it settles.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutExpo, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
}

TEST_F(TweenTest, CurvesAreReadEvaluatedAndUsedAsEases) {
  // The keys are given out of order on purpose. Halfway between them the cubic gives 0.5 from the
  // values and 0.125 * 2 s * slope 1 = 0.25 from the slope.
  const auto curve = JsonReader().Read<Ref<AnimationCurve>>(
      ParseJson(R"([{"time": 2, "value": 1}, {"time": 0, "value": 0, "outSlope": 1}])"));
  EXPECT_EQ(curve->Evaluate(1), 0.75f);
  // Outside its keys the curve holds the end values, and NaN gives the last one. A second key at
  // the same time replaces the first, so the length stays 3. As an ease the curve's four seconds
  // are stretched over the tween: share 0.5 reads time 2, value 3, and x becomes 30.
  Lua(R"(
    local curve = Engine.AnimationCurve.Linear(0, 0, 4, 1)
    equal({curve:Evaluate(-1), curve:Evaluate(1), curve:Evaluate(9), curve:Evaluate(0 / 0)}, {0, 0.25, 1, 1})
    equal({curve:AddKey(2, 5), curve:AddKey(2, 3), curve.length}, {1, 1, 3})
    raises("finite", curve.AddKey, curve, 0 / 0, 1)
    moveX(10, 1):SetEase(curve):Seek(0.5)
    near(x(), 30)
  )");
}

TEST_F(TweenTest, HooksComeInOrderAfterTheDelay) {
  Lua(R"(
    tween = moveX(100, 0.4):SetDelay(0.3):OnStart(note "start"):OnPlay(note "play"):OnLoop(note "loop")
    tween:OnComplete(note "complete"):OnKill(note "kill")
  )");
  // The start value is read when the delay ends, not when the tween is made. Setting x to 20
  // during the delay thus gives 20 + 80 / 2 = 60 halfway, and y stays untouched.
  After(0.25, "equal(noted(), '') rect.localPosition = {x = 20, y = 7, z = 0}");
  After(0.25, "equal(noted(), 'start play') near(rect.localPosition, {x = 60, y = 7}) equal(Tweens.Pause(rect), 1)");
  // A paused tween does not count as tweening. Playing it again calls the play hook a second time.
  After(1, "near(x(), 60) equal(Tweens.IsTweening(rect), false) tween:Play()");
  // Once killed, the tween ignores Restart, so x stays at 100 and no hook follows.
  After(0.2, "equal({x(), noted(), tween.isAlive}, {100, 'play loop complete kill', false}) tween:Restart()");
  After(1, "equal({x(), noted()}, {100, ''})");
}

TEST_F(TweenTest, FromTweenJumpsAtOnceAndIsCompletedByTarget) {
  // From() swaps the ends: x jumps to -200 and is due back at 0. Completing during the delay still
  // calls the skipped hooks in order. The endless scale is killed without its complete hook, and
  // the fade survives because its target is the image rather than the transform.
  Lua(R"(
    moveX(-200, 0.4):From():SetDelay(5):OnStart(note "start"):OnPlay(note "play"):OnComplete(note "complete")
    Tweens.Scale(rect, 2, 1):SetLoops(-1):OnComplete(note "endless")
    Tweens.Fade(image, 0, 1)
    equal(x(), -200)
    equal(Tweens.Kill(rect, true), 2)
    equal({x(), noted(), Tweens.IsTweening(rect), Tweens.IsTweening(image)}, {0, "start play complete", false, true})
    equal(Tweens.Kill(nil), 0)
  )");
}

TEST_F(TweenTest, LoopsAndYoyos) {
  // Passes last 0.5 s. At 0.6 s the second runs back from 100 to 80, at 1.1 s the third has
  // reached 20, and four passes end at 0.
  Lua("tween = moveX(100, 0.5):SetLoops(4, Yoyo):SetAutoKill(false)");
  After(0.6, "near(x(), 80)");
  After(0.5, "near(x(), 20)");
  // Setting the loops without a kind drops Yoyo, so 0.6 s is now 0.1 s into a fresh pass, at 20.
  After(1, "equal({x(), tween.isComplete, tween.isAlive}, {0, true, true}) tween:SetLoops(3):Restart()");
  After(0.6, "near(x(), 20) tween:Complete() equal(x(), 100)");
  // With time scaled to zero, the tween moves on unscaled time alone.
  Lua("Engine.Time.timeScale = 0 tween:SetUnscaledTime():Restart()");
  After(0.1, "near(x(), 20) tween:SetLoops(-1):OnComplete(note 'complete')");
  // 2.1 s have passed, so cutting the loops to one puts the end in the past; the next step
  // completes the tween.
  After(2, "near(x(), 20) tween:SetLoops(1)");
  After(0.1, "equal({x(), noted()}, {100, 'complete'})");
}

TEST_F(TweenTest, SequencesRunTheirPartsInTurnAndBack) {
  // The join shares its start with the first move. That move takes 0.5 s, the interval runs to 1
  // s, and the delayed second move fills 1.5 to 2 s.
  Lua(R"(
    sequence = Tweens.NewSequence():AppendCallback(note "first"):Append(moveX(100, 0.5))
    sequence:Join(Tweens.Fade(image, 0, 0.25)):AppendInterval(0.5):AppendCallback(note "middle")
    sequence:Append(moveX(300, 0.5):SetDelay(0.5):OnComplete(note "moved")):SetLoops(2):OnComplete(note "done")
    equal(sequence.duration, 2)
  )");
  After(0.25, "near(x(), 50) near(image.color.a, 0) equal(noted(), 'first')");
  // At 1.75 s the second move is halfway from 100 to 300.
  After(1.5, "near(x(), 200) equal(noted(), 'middle')");
  // The total of 2.25 s is 0.25 s into the second pass, which starts again from x = 0. One step
  // crosses the boundary and must call the hooks on both sides of it.
  After(0.5, "near(x(), 50) equal(noted(), 'moved first') sequence:Complete()");
  After(0, R"(
    equal({x(), noted()}, {300, "middle moved done"})
    sequence = Tweens.NewSequence():Append(moveX(200, 1)):Append(moveX(0, 1)):SetLoops(1000000, Yoyo)
  )");
  // The moves go 300, 200, 0 over two seconds. At 2.25 s the pass back is 0.25 s up from 0, at 50;
  // at 3.5 s it is halfway between 200 and 300.
  After(2.25, "near(x(), 50)");
  After(1.25, "near(x(), 250) sequence:Rewind() equal(x(), 300)");
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotHold) {
  // `inner` already belongs to `outer`, so appending `outer` to it would close a circle. The loop
  // wraps the sequence again and again until the depth limit raises.
  Lua(R"(
    local outer, inner = Tweens.NewSequence(), Tweens.NewSequence()
    raises("itself", outer.Append, outer, outer)
    raises("endless", outer.Append, outer, moveX(1, 1):SetLoops(-1))
    outer:Append(inner)
    raises("in another", inner.Append, inner, outer)
    raises("too deeply", function()
      for _ = 1, 100 do outer = Tweens.NewSequence():Append(outer) end
    end)
  )");
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
  // The label is a child of the card, so its update hook destroys the targets of all three while
  // they run. Neither the complete nor the kill hooks may follow, and a later Complete does
  // nothing.
  Lua(R"(
    tween = moveX(100, 1):OnComplete(note "complete"):OnKill(note "kill")
    sequence = Tweens.NewSequence():Append(Tweens.Fade(image, 0, 1)):AppendCallback(note "call"):SetLoops(-1)
    Tweens.FontSize(label, 50, 1):OnUpdate(function() card:DestroyNow() end):OnComplete(note "label")
  )");
  After(2, "tween:Complete() equal({noted(), tween.isAlive, sequence.isAlive}, {'', false, false})");
}

TEST_F(TweenTest, SurvivesHostileHooksAndNumbers) {
  // A hook may restart its own tween, and a sequence may kill itself between two callbacks, which
  // keeps "late" from being noted. The loop feeds NaN, negative, zero, tiny and infinite numbers
  // along with an unknown loop kind and ease.
  Lua(R"(
    local again = moveX(1, 0.1)
    local rounds = 0
    again:OnComplete(function()
      rounds = rounds + 1
      note(rounds)()
      if rounds < 3 then again:Restart() end
    end)
    local quitter = Tweens.NewSequence()
    quitter:AppendCallback(function() quitter:Kill() end):AppendCallback(note "late")
    Tweens.CallAfter(0, function() error("in a hook") end)
    broken = Tweens.OfFloat(function() return 0 end, function() error("in a setter") end, 1, 1)

    for _, number in ipairs {0 / 0, -1, 0, 1e-30, 1 / 0} do
      Tweens.Shake(label.transform, number, number, 2e9, number):SetLoops(-1, 77):SetEase(99)
      Tweens.NewSequence():Append(Tweens.TypeText(label, "abc", number)):SetLoops(2e9):Seek(number)
    end
    raises("range", Tweens.ScaleOnAxis, rect, 3, 1, 1)
  )");
  After(1, "equal({noted(), broken.isAlive}, {'1 2 3', false})");
  // Exactly two problems are expected, so the odd numbers above must not log anything.
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("in a hook"), HasSubstr("in a setter")));

  // The hook completes its own tween again and so calls itself without end; the call has to return
  // with a problem logged.
  Lua("local tween = moveX(1, 1) tween:OnComplete(function() tween:Restart() tween:Complete() end):Complete()");
  EXPECT_FALSE(log.TakeProblems().empty());
}

TEST_F(TweenTest, EachKindChangesItsOwnValue) {
  // `half` starts from the current value, so lines build on each other. Snapping rounds 2.6 to 3,
  // and the relative move adds half of (2, 2, 8). The shorter way to 380 degrees is 20, half of it
  // 10; the long way then goes from 10 to 370, with 190 in the middle. A fill of -3 is held at 0.
  // Blending adds differences, so two blends share one colour without overwriting each other.
  Lua(R"(
    local outline, group = card:GetComponent(Engine.UI.Outline), card:GetComponent(Engine.CanvasGroup)
    local material = Engine.Material.New(Engine.Shader.Find("Built-in/Graphic"))
    local function half(tween) tween:SetEase(Ease.Linear):Seek(0.5) end
    local V2, V3, Color = Engine.Vector2, Engine.Vector3, Engine.Color

    half(Tweens.AnchoredPosition(rect, V2(5.2, 20), 1, true)) near(rect.anchoredPosition, {x = 3, y = 10})
    half(Tweens.AnchoredPosition3D(rect, V3(2, 2, 8), 1):SetRelative()) near(rect.localPosition, {x = 4, y = 11, z = 4})
    half(Tweens.SizeDelta(rect, V2(200, 0), 1)) near(rect.size, {x = 150, y = 50})
    half(Tweens.ScaleOnAxis(rect, 1, 0, 1)) near(rect.localScale, {x = 1, y = 0.5, z = 1})
    half(Tweens.LocalRotation(rect, V3(0, 0, 380), 1)) near(rect.localEulerAngles.z, 10)
    half(Tweens.LocalRotation(rect, V3(0, 0, 370), 1, false)) near(rect.localEulerAngles.z, 190)
    half(Tweens.Colorize(image, Color(0, 1, 1, 1), 1)) half(Tweens.Fade(image, 0, 1))
    near(image.color, {r = 0.5, g = 1, a = 0.5})
    half(Tweens.FillAmount(image, -3, 1)) near(image.fillAmount, 0.5)
    half(Tweens.Fade(group, 0, 1)) near(group.alpha, 0.5)
    half(Tweens.Fade(outline, 1, 1)) near(outline.color.a, 0.75)
    half(Tweens.EffectDistance(outline, V2(3, 3), 1)) near(outline.distance, {x = 2, y = 1})
    half(Tweens.FontSize(label, 30, 1)) equal(label.fontSize, 22)
    half(Tweens.MaterialFloat(material, "_Lerp", 1, 1)) near(material:GetFloat("_Lerp"), 0.5)

    local first, second = Tweens.BlendColor(label, Color(0, 1, 1, 1), 1), Tweens.BlendColor(label, Color(1, 0, 1, 1), 1)
    half(first) half(second) first:Complete()
    near(label.color, {r = 0, g = 0.5, b = 1, a = 1})
  )");
}

TEST_F(TweenTest, MovesControls) {
  // Giving the content a size of 300 leaves the view something to scroll.
  Spawn(R"({"name": "Panel", "children": [{"name": "Content", "transform": {"sizeDelta": [300, 300]}}], "components": [
            {"type": "Engine.UI.LayoutElement"}, {"type": "Engine.UI.Slider"},
            {"type": "Engine.UI.ScrollView", "content": "Content"}]})");
  Lua(R"(
    local panel = Engine.SceneObject.Find("Panel")
    element, slider = panel:GetComponent(Engine.UI.LayoutElement), panel:GetComponent(Engine.UI.Slider)
    view = panel:GetComponent(Engine.UI.ScrollView)
    Tweens.MinSize(element, {x = 1, y = 2}, 0.5)
    Tweens.PreferredSize(element, {x = 3, y = 4}, 0.5)
    Tweens.FlexibleSize(element, {x = 5, y = 6}, 0.5)
    Tweens.SliderValue(slider, 1, 1)
    Tweens.ScrollOnAxis(view, 1, 1, 1)
  )");
  // The half-second tweens are done. The one-second ones use the default ease, which is at 0.75
  // halfway: the view goes from 0.5 towards 1 and reaches 0.875, with the other axis unmoved.
  After(0.5, R"(
    equal({element.minWidth, element.preferredHeight, element.flexibleWidth}, {1, 4, 5})
    near(slider.value, 0.75)
    near(view.normalizedPosition, {x = 0.5, y = 0.875})
  )");
}

TEST_F(TweenTest, JumpsPunchesAndShakesLeaveTheWayAndComeBack) {
  // A quarter of the way is the top of the first hop: 10 along the straight line plus the height
  // of 30 gives y = 40. Halfway lies between the hops, on the line at 20. The punch swings 20 out,
  // then a weaker 7.5 to the other side. For the shake just the distance from rest is checked,
  // whatever its direction.
  Lua(R"(
    local jump = Tweens.Jump(rect, {x = 100, y = 40}, 30, 2, 1)
    jump:Seek(0.25) near(rect.anchoredPosition, {x = 25, y = 40})
    jump:Seek(0.5) near(rect.anchoredPosition, {x = 50, y = 20})
    equal(Tweens.Complete(rect), 1)

    local punch = Tweens.Punch(rect, {x = 20, y = 0}, 1, 4, 0.5)
    punch:Seek(0.125) near(x(), 120)
    punch:Seek(0.375) near(x(), 92.5)
    punch:Complete() equal(x(), 100)

    local shake = Tweens.Shake(rect, 1, 10)
    shake:Seek(0.1) near(math.sqrt((x() - 100) ^ 2 + (rect.anchoredPosition.y - 40) ^ 2), 10)
    shake:Complete() equal({x(), rect.anchoredPosition.y}, {100, 40})
  )");
}

TEST_F(TweenTest, TypesTextOut) {
  // Progress counts characters, not bytes, and tags are free but get closed; with rich text off
  // they count as characters. Over old text the length shrinks from 8 towards 4, so halfway two
  // new characters stand before four old ones. A custom scramble fills the untyped rest with the
  // given character.
  Lua(R"(
    local function halfTyped(old, ...)
      label.text = old
      Tweens.TypeText(label, ...):SetEase(Ease.Linear):Seek(0.5)
      return label.text
    end
    equal(halfTyped("", "东<b>南西</b>北", 1), "东<b>南</b>")
    equal(halfTyped("", "a<b>cd", 1, false), "a<b")
    equal(halfTyped("12345678", "abcd", 1), "ab3456")
    equal(halfTyped("old", "abcd", 1, true, Tweening.ScrambleMode.Custom, "？"), "ab？？")
    Tweens.Complete(label)
    equal(label.text, "abcd")
  )");
}

}  // namespace
}  // namespace parlour
