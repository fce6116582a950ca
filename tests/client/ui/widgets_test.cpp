/*
 * Checks the single widgets of the client: toggles, sprite holders, animated buttons, pinch zoom,
 * scratch layers, links, polygons, frame animations, templates loaded on demand, and the effects
 * on text and textures. Most tests spawn a component from JSON, drive it from Lua with simulated
 * time and input, and compare the state of the scene. Those in WidgetDrawing need real rendering,
 * and the one on templates a whole client app.
 */
#include "client/ui/text_effects.h"
#include "client/ui/ui_sprite_animation.h"
#include "platform/gui/text/text.h"
#include "platform/motion/tween_system.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::ElementsAre;

class Widgets : public UiTest {
 protected:
  /// Scripts get it as `camera`. Its world is the screen, as an overlay's is.
  void SpawnCamera() {
    // Half the screen's height as the orthographic size makes one world unit one pixel, and a
    // camera over the screen's middle makes both origins meet. Positions on the screen can then be
    // used as world positions.
    Lua(R"(
      camera = Engine.SceneObject("Camera"):AddComponent(Engine.Camera)
      camera.orthographic, camera.orthographicSize = true, Engine.Screen.height / 2
      camera.transform.position = Engine.Vector3(Engine.Screen.width / 2, Engine.Screen.height / 2, -10))");
  }

  TweenSystem tweens{world};
};

// The original is destroyed after copying, so references that still led to its children would
// fail. The toggle starts off, in a state without an ID of its own, which gets a generated one of
// 36 characters. Two states are called isOn: switching by name takes the first, and the second is
// reached by ID. An unknown name changes nothing. The disable state hides the knob, and a switch
// after the knob is destroyed must pass over the missing target.
TEST_F(Widgets, ACopiedToggleDrivesItsOwnLooksAndObjects) {
  SpawnCanvas(
      R"({"name": "Toggle", "children": [{"name": "Knob", "transform": {"sizeDelta": [1, 1]}}, {"name": "On"}, {"name": "Off"}],
    "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Toggle"}, {"type": "ToggleCtrl"},
      {"type": "ToggleObjects", "activeList": ["Toggle/On"], "deactiveList": ["Toggle/Off"]},
      {"type": "UIStateSwitcher", "states": [
        {"stateName": "isOn", "_stateID": "first", "targets": [{"_targetGO": "Toggle/Knob", "_savedActiveState": true,
          "_savedTransform": {"_savedLocalPosition": [30, 0, 0], "_savedRectTranSizeDelta": [8, 9]}}]},
        {"stateName": "isOn", "_stateID": "second"}, {"stateName": "isOff"},
        {"stateName": "disable", "targets": [{"_targetGO": "Toggle/Knob"}]}]}]})");
  LuaRoutine(R"(
    local original = find "Toggle".sceneObject
    original:Instantiate(original.transform.parent)
    original:DestroyNow()
    local switcher, control = find("Toggle", UIStateSwitcher), find("Toggle", ToggleCtrl)
    local function active(name) return find("Toggle/" .. name).sceneObject.active end
    Routine.WaitFrames(2)
    equal({ #switcher.CurrentStateID, active "On", active "Off" }, { 36, false, true })
    tap(switcher)
    switcher:SwitchState "unknown"
    equal({ switcher.CurrentStateID, active "On", active "Off" }, { "first", true, false })
    near(find "Toggle/Knob".localPosition, { x = 30 })
    near(find "Toggle/Knob".sizeDelta, { x = 8, y = 9 })
    control:SetEnable(false)
    equal(active "Knob", false)
    find "Toggle/Knob".sceneObject:DestroyNow()
    control:SetEnable(true)
    switcher:SwitchStateUsingID "second"
    equal(switcher.CurrentStateID, "second"))");
}

// The asset data is asked first, so "x" gives "a". Its "y" is a texture and no sprite, so the
// search goes on in the injections, passes the "y" without a value and ends at "b". With
// useAssetName set, the sprite's own name counts and the key "y" finds nothing.
TEST_F(Widgets, ASpriteHolderFallsBackOnItsOwnList) {
  const std::string picture = Bitmap(2, 2).EncodePng();
  SpawnCanvas(
      R"({"name": "Holder", "components": [{"type": "SpriteHolder", "assetData": {"asset": "data"}, "injections":
      [{"name": "x", "value": {"asset": "b"}}, {"name": "y"}, {"name": "y", "value": {"asset": "b"}}]}]})",
      {{"a.png", picture},
       {"b.png", picture},
       {"data.asset.json", R"({"type": "CustomAssetHolder.AssetData", "assetList": [
                 {"key": "x", "asset": {"asset": "a", "type": "Engine.Sprite"}},
                 {"key": "y", "asset": {"asset": "a", "type": "Engine.Texture2D"}}]})"}});
  Lua(R"(
    local holder = find("Holder", SpriteHolder)
    equal({ holder:FindSpriteByName "x".name, holder:FindSpriteByName "y".name }, { "a", "b" })
    holder.useAssetName = true
    equal({ holder:FindSpriteByName "b".name, holder:FindSpriteByName "y" }, { "b" }))");
}

// The button bobs until the pointer enters, which freezes its height and lets it grow by a fifth:
// 100 to 120, and the font from 21 to 25, with 25.2 cut to a whole number. The exit at the start
// comes without an enter and has to be harmless. Disabling in mid-motion must restore size, font
// and position, and it clears isNeedPopUp.
TEST_F(Widgets, ATweenButtonGrowsBobsAndIsPutBack) {
  SpawnCanvas(R"({"name": "Button", "components": [{"type": "TweenButton", "isNeedPopUp": true}],
    "children": [{"name": "Label", "components": [{"type": "Engine.UI.Text", "fontSize": 21}]}]})");
  LuaRoutine(R"(
    local button, label = find("Button", require "TweenButton"), find("Button/Label", Engine.UI.Text)
    local rect = button.transform
    button:OnPointerExit()
    Routine.WaitSeconds(0.5)
    button:OnPointerEnter()
    local paused = rect.localPosition.y
    Routine.WaitSeconds(0.3)
    assert(paused > 5)
    near({ rect.sizeDelta.x, label.fontSize, rect.localPosition.y }, { 120, 25, paused })
    button:OnPointerExit()
    Routine.WaitSeconds(0.1)
    assert(rect.localPosition.y > paused)
    button.enabled = false
    Routine.WaitSeconds(0.1)
    near({ rect.sizeDelta.x, label.fontSize, rect.localPosition.y }, { 100, 21, 0 })
    equal(button.isNeedPopUp, false))");
}

// Doubling the distance of the fingers around a point 40, 30 off the centre doubles the scale and
// moves the map by -40, -30. The next spread is 1.5 times as wide and its middle 10 further right:
// the offset 80, 60 grows to 120, 90, so the map goes to 50 - 120 = -70 and 30 - 90 = -60. Fingers
// starting on one spot give no ratio, so the scale stays at 3. The limits grow with the scale,
// hence 100 * 3 = 300, and one wheel notch adds a tenth.
TEST_F(Widgets, APinchKeepsItsMidpoint) {
  SpawnCanvas(
      R"({"name": "Map", "components": [{"type": "UiPinchZoom", "xMin": -100, "xMax": 100, "yMin": -100, "yMax": 100}]})");
  SpawnCamera();
  LuaRoutine(R"(
    local map, feed = find "Map", Engine.InputFeed
    find("Map", UiPinchZoom).camera = camera
    Routine.WaitFrames(2)
    local middle = pointOf(map) + Engine.Vector2(40, 30)
    local function spread(half)
      feed.PlaceFinger(0, middle - Engine.Vector2(half, 0))
      feed.PlaceFinger(1, middle + Engine.Vector2(half, 0))
      awaitInput()
    end
    spread(50)
    spread(100)
    near(map.localScale, { x = 2, y = 2 })
    near(map.anchoredPosition, { x = -40, y = -30 }, 0.01)
    middle = middle + Engine.Vector2(10, 0)
    spread(150)
    near(map.anchoredPosition, { x = -70, y = -60 }, 0.01)
    feed.LiftFinger(1)
    lift()
    Routine.WaitFrames(2)
    near(map.anchoredPosition, { x = -70, y = -60 }, 0.01)

    spread(0)
    spread(80)
    near(map.localScale, { x = 3 })
    feed.LiftFinger(1)
    lift()
    Routine.WaitFrames(2)
    drag({ 10, 10 }, { 600, 0 })
    near(map.anchoredPosition, { x = 300 })
    feed.TurnWheel(Engine.Vector2(0, 1))
    awaitInput()
    near(map.localScale, { x = 3.3 }))");
}

// The action is still waiting after 0.4 seconds and has run once by 1.4. Once the delay has
// passed, enabling the component with a new action runs that action at once, and it isn't
// repeated.
TEST_F(Widgets, ADelayedActionRunsOnce) {
  LuaRoutine(R"(
    local delay, runs = Engine.SceneObject("Delay"):AddComponent(Delay), 0
    local function count() runs = runs + 1 end
    delay.action = count
    Routine.WaitSeconds(0.4)
    equal(runs, 0)
    Routine.WaitSeconds(1)
    equal(runs, 1)
    delay.enabled = false
    delay.action = count
    delay.enabled = true
    equal(runs, 2)
    Routine.WaitSeconds(1)
    equal(runs, 2))");
}

// The share is reported before the finish, and reaching finishPercent switches the layer off. The
// clear picture has nothing left to scratch, so one tap reports 1.00 and finishes it. The loaded
// foil must still be opaque at the end: the scratching works on a copy, as the texture may be
// shared.
TEST_F(Widgets, AScratchLayerReportsItsShareAndFinishes) {
  SpawnCanvas(R"({"name": "Clear", "transform": {"anchoredPosition": [0, 300]}, "components":
      [{"type": "Engine.UI.RawImage", "texture": {"asset": "clear"}}, {"type": "EraseHandler"}]},
    {"name": "Layer", "transform": {"sizeDelta": [400, 256]}, "components":
      [{"type": "Engine.UI.RawImage", "texture": {"asset": "foil"}}, {"type": "EraseHandler", "finishPercent": 0.24}]})",
              {{"foil.png", Bitmap(256, 256, {9, 9, 9, 255}).EncodePng()}, {"clear.png", Bitmap(8, 8).EncodePng()}});
  // The camera is made before the script runs, because each handler is given it as mainCamera
  // before its first frames.
  SpawnCamera();
  LuaRoutine(R"(
    local heard, foil = {}, find("Layer", Engine.UI.RawImage).texture
    for _, name in ipairs { "Clear", "Layer" } do
      local layer = find(name, EraseHandler)
      layer.mainCamera = camera
      layer.eraseDoingEvent = function(share) table.insert(heard, ("%.2f"):format(share)) end
      layer.eraseFinishEvent = function() table.insert(heard, name) end
    end
    Routine.WaitFrames(2)
    local middle = pointOf(find "Layer")
    for _, x in ipairs { 180, -60, 60 } do tap { middle.x + x, middle.y } end
    tap(find "Clear")
    equal(heard, { "0.12", "0.12", "0.24", "Layer", "1.00", "Clear" })
    equal({ find "Layer".sceneObject.active, foil:GetPixel(68, 128).a }, { false, 1 }))");
}

// Two characters of size 25 make an underline 50 wide, and the second line starts at the left
// edge, -300 / 2 = -150. The line break counts as a character, so index 3 is the one on the second
// line. Pressing dims the underline to 0.7, and releasing restores it and counts the click. An
// empty text leaves one underline object, not two.
TEST_F(Widgets, ALinkUnderlinesEachLineAndTakesClicks) {
  SpawnCanvas(R"({"name": "Link", "transform": {"sizeDelta": [300, 100]}, "components":
    [{"type": "Engine.UI.Text", "text": "好好\n好", "fontSize": 25}, {"type": "MultipleLinkButton"}]})");
  LuaRoutine(R"(
    local link, text, clicks = find("Link", MultipleLinkButton), find("Link", Engine.UI.Text), 0
    link.ClickEvent = function() clicks = clicks + 1 end
    Routine.WaitFrames(2)
    near(find "Link/underline0".sizeDelta, { x = 50, y = 2 })
    near(find "Link/underline1".anchoredPosition, { x = -150 })
    near(link:GetWidth(3, text.generated.characters), 25)
    local line = find("Link/underline0", Engine.UI.Image).sprite.texture
    drag(link, { 0, 0 }, 1, true)
    near(line:GetPixel(0, 0).a, 0.7, 0.01)
    lift()
    near({ line:GetPixel(0, 0).a, clicks }, { 1, 1 }, 0.01)
    text.text = ""
    Routine.WaitFrames(2)
    equal(link.transform.childCount, 1))");
}

// The outline is the lower left half of a square, and the object is scaled by 2. A tap 20 up and
// right is 10, 10 locally, beyond the slanted edge. One at -80 is -40, -40 and inside, though it
// would miss an outline taken without the scale. The clicks add up over the cases.
TEST_F(Widgets, APolygonTakesHitsOnlyInsideItsOutline) {
  SpawnCanvas(R"({"name": "Area", "transform": {"localScale": [2, 2, 1]}, "components": [{"type": "UIPolygon"},
    {"type": "Engine.PolygonCollider", "points": [[-50, -50], [50, -50], [-50, 50]]}, {"type": "Engine.UI.Button"}]})");
  LuaRoutine(R"(
    local clicks = 0
    find("Area", Engine.UI.Button).onClick:AddListener(function() clicks = clicks + 1 end)
    Routine.WaitFrames(2)
    local middle = pointOf(find "Area")
    for _, case in ipairs { { 20, 0 }, { -80, 1 } } do
      tap { middle.x + case[1], middle.y + case[1] }
      equal(clicks, case[2])
    end)");
}

TEST_F(Widgets, AFrameAnimationPlaysItsCountOfLoops) {
  const std::string picture = Bitmap(2, 2).EncodePng();
  SceneObject& object =
      Spawn(R"({"name": "Flame", "components": [{"type": "Engine.UI.Image"}, {"type": "UISpriteAnimation",
    "SpriteFrames": [{"asset": "a"}, {"asset": "b"}], "FPS": 100, "AutoPlay": true, "Loop": true, "LoopCount": 2}]})",
            {{"a.png", picture}, {"b.png", picture}});
  auto& animation = *object.GetComponent<UISpriteAnimation>();
  std::string seen;
  // The lambda holds `seen` by reference, so the animation must not complete after the test's body
  // has returned.
  animation.OnActionComplete = [&] { seen += "."; };
  // Gives one letter per step for the picture shown, with a dot in front of the letter of the step
  // in which the animation completed. Every watch starts with an empty record.
  const auto watch = [&](int frames) {
    for (seen.clear(); frames-- > 0;) {
      Step();
      if (const Sprite* sprite = object.GetComponent<Image>()->GetSprite()) seen += sprite->Name();
    }
    return seen;
  };
  // At 100 frames a second each step moves on by one picture. Two loops from "a" show b, a, b;
  // then the completion is heard and the last picture stays.
  EXPECT_THAT(watch(6), testing::StartsWith("bab.bb"));
  animation.delay = 0.04f;
  animation.Rewind();
  // The delay holds the first picture before each of the loops, so "b" comes later both times and
  // no completion falls within these steps.
  EXPECT_EQ(watch(7), "aabaaab");

  // A play ends stopped, even when a listener plays it on from past its last frame.
  animation.Loop = false;
  // A negative delay acts like none: "b" follows in the first step and the completion in the
  // second.
  animation.delay = -1;
  animation.OnActionComplete = [&] {
    seen += ".";
    animation.Play();
  };
  animation.Rewind();
  // There is a single dot although the listener calls Play, so that call doesn't lead to a second
  // completion.
  EXPECT_EQ(watch(5), "b.bbbb");
  EXPECT_FALSE(animation.IsPlaying);

  // And when a listener fails.
  animation.OnActionComplete = [&] {
    // The exception must not leave the animation playing, or the listener would be called and fail
    // again in each later step.
    seen += ".";
    throw Error("a listener fails");
  };
  animation.Rewind();
  EXPECT_EQ(watch(5), "b.bbbb");
  EXPECT_FALSE(animation.IsPlaying);
  // The log is first taken here, so this also shows that the earlier plays reported nothing.
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("a listener fails"));
}

// Each holder is set up while inactive, as activation is what starts the loading, and is then
// switched on, off and on to show that it still loads just once. A delay of 0.0001 counts as none,
// so "now" is there at once, before "late" with its half second. The missing template never
// reaches onLoaded. The two asynchronous holders ask for the same bundle side by side, and the
// last five frames give a surplus copy time to appear.
TEST(DynamicTemplates, LoadAtOnceLateOrAsynchronously) {
  const auto app = TestApp::Client(R"(
    LuaBridge.AssetBundleManager.instance:Initialize()
    local loaded = {}
    local function make(name, async, delay)
      local object = Engine.SceneObject(name)
      object:SetActive(false)
      local holder = object:AddComponent(require "DynamicTemplate")
      holder.assetBundlePath, holder.templateName = async and "b.bytes" or "a.bytes", name == "missing" and name or "Part"
      holder.asyncLoad, holder.delayLoadTime = async, delay
      holder.onLoaded = function(copy) table.insert(loaded, copy.transform.parent.name) end
      for _, active in ipairs { true, false, true } do object:SetActive(active) end
    end
    make("late", false, 0.5)
    make("now", false, 0.0001)
    make("missing", false, 0)
    equal(loaded, { "now" })
    Routine.WaitSeconds(0.6)
    make("async", true, 0)
    make("async", true, 0)
    while #loaded < 4 do Routine.WaitFrames() end
    Routine.WaitFrames(5)
    equal(loaded, { "now", "late", "async", "async" }))",
                                   {{"store/bundles/a.bytes/Part.template.json", R"({"name": "Part"})"},
                                    {"store/bundles/b.bytes/Part.template.json", R"({"name": "Part"})"}});
  app.Run();
}

TEST_F(Widgets, SpacingStartsAgainOnEveryLine) {
  SceneObject& canvas =
      SpawnCanvas(R"({"name": "Text", "components": [{"type": "Engine.UI.Text", "text": "好b\ncd"}]})");
  Step();
  Text& text = *canvas.GetComponentInChildren<Text>();
  // Copied before the spacing is added, as the mesh is rebuilt in the next step.
  const MeshBuilder plain = text.GetMesh();
  text.Owner().AddComponent<TextSpacing>()._textSpacing = 10;
  Step();
  std::vector<int> moves;
  // Five characters with the line break, four vertices each, make 20; the first corner stands for
  // its whole quad.
  for (size_t i = 0; i < 20; i += 4)
    moves.push_back(RoundToInt(text.GetMesh().Vertices()[i].position.x - plain.Vertices()[i].position.x));
  // The break is the third character of its line and moves by 20, after which "c" begins at 0
  // again.
  EXPECT_THAT(moves, ElementsAre(0, 10, 20, 0, 10));
}

class WidgetDrawing : public ScreenTest {
 protected:
  WidgetDrawing() : ScreenTest(100, 100) {}
};

// The key for time 0.5 is listed last, so the keys must be ordered by time before the glyph is
// divided. The full block covers its whole quad, which lets single pixels show the gradient.
TEST_F(WidgetDrawing, AGradientHasABandForEachKey) {
  SceneObject& canvas = SpawnCanvas(R"({"name": "Text", "components": [
    {"type": "Engine.UI.Text", "text": "█", "fontSize": 80, "alignment": "MiddleCenter"},
    {"type": "UI.Extension.TextGradientColor", "gradientColor": {"keys":
      [{"color": "#ff0000"}, {"color": "#0000ff", "time": 1}, {"color": "#00ff00", "time": 0.5}]}}]})");
  Step();
  const auto corners = canvas.GetComponentInChildren<Text>()->GetMesh().Vertices();
  // Three keys with four vertices each. It has to be an assertion that stops the test, as
  // corners[8] is read below.
  ASSERT_EQ(corners.size(), 12);
  // The share runs from the first corner, at time 0, to the first of the third band, at time 1.
  // The text is centred in a screen of 100 by 100, so 50 turns its local height into a pixel row.
  const auto at = [&](float share) {
    return PixelAt(50, 50 + Truncate(Lerp(corners[0].position.y, corners[8].position.y, share)));
  };
  // Half way between two keys the colours mix evenly: red and green give #808000, green and blue
  // #008080. The tolerance of 16 allows for the pixel not lying exactly on the share.
  EXPECT_THAT(at(0.25f), IsColor("#808000", 16));
  EXPECT_THAT(at(0.5f), IsColor("#00ff00", 16));
  EXPECT_THAT(at(0.75f), IsColor("#008080", 16));
}

// Only the upper pixel is red. Scaled to eight rows without smoothing, row 4 is red and row 3
// still clear, so the picture isn't turned over. Scaling in place to four rows blends: the centre
// of row 2 lies at 2.5 / 4 * 2 - 0.5 = 0.75 between the two source rows, hence 0.75 red. A width
// of zero gives nil. The active target must come through all of this, and is released at the end
// for whatever draws next.
TEST_F(WidgetDrawing, ScalingKeepsThePictureUprightAndTheActiveTarget) {
  Lua(R"(
    local Texture, Target, Scaler = require "Engine.Texture2D", require "Engine.RenderTexture", require "TextureScaler"
    local texture, target = Texture(1, 2), Target(4, 4, 0)
    texture:SetPixel(0, 1, Engine.Color(1, 0, 0, 1))
    Target.active = target
    local copy = Scaler.scaled(texture, 4, 8, Engine.TextureFormat.Rgba, Engine.FilterMode.Point)
    Scaler.scale(texture, 2, 4)
    equal({ copy.height, copy:GetPixel(3, 4).r, copy:GetPixel(3, 3).a }, { 8, 1, 0 })
    near({ texture.height, texture:GetPixel(0, 2).r }, { 4, 0.75 }, 0.01)
    equal(Scaler.scaled(texture, 0, 8, Engine.TextureFormat.Rgba), nil)
    equal(Target.active, target)
    Target.active = nil)");
  // The one report belongs to the zero width; the valid calls log no problem.
  EXPECT_EQ(log.TakeProblems().size(), 1);
}

}  // namespace
}  // namespace parlour
