/*
 * Checks the components that move pictures: skeleton figures, movies made of frames, and small
 * parts that turn, flash or appear by turns. The fixtures and tests spawn them from JSON, with
 * sprites from one small atlas in the skeleton and movie tests. Positions and turns of a skeleton
 * are proved by the colour of chosen pixels, and callbacks by the words they add to the script
 * table `heard`, whose order counts.
 */
#include "platform/gui/image.h"
#include "platform/render/bitmap.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

using testing::HasSubstr;

/// Sprites "a" to "d", red, green, blue and white, each 20 by 10 pixels.
std::map<std::string, std::string> Atlas() {
  const Color32 colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  Bitmap bitmap(80, 10);
  // The colour follows from the column alone: pixel 105 is column 25 of row 1, and 25 / 20 = 1
  // makes it green.
  for (int i = 0; i != 800; ++i) bitmap.At(i % 80, i / 80) = colors[i % 80 / 20];
  return {{"atlas.png", bitmap.EncodePng()}, {"atlas.png.json", R"({"filter": "Point", "sprites": [
            {"name": "a", "rect": [0, 0, 20, 10]}, {"name": "b", "rect": [20, 0, 20, 10]},
            {"name": "c", "rect": [40, 0, 20, 10]}, {"name": "d", "rect": [60, 0, 20, 10]}]})"}};
}

class SkeletonTest : public ScreenTest {
 protected:
  SkeletonTest() : ScreenTest(400, 400) {}

  // `members` is placed after a comma, so it must hold at least one member.
  void SpawnSkeleton(const std::string& members) {
    auto files = Atlas();
    files["figure.asset.json"] = R"({"type": "Skeleton.SkeletonData", )" + members + "}";
    SpawnCanvas(R"({"name": "Figure", "components": [
                    {"type": "Skeleton.SkeletonGraphic", "skeletonData": {"asset": "figure"}}]})",
                files);
    // `hear` makes a handler that notes the word in the table it is given, or its own word when it
    // is called without one. This shows whether the argument handed over with a callback arrives.
    Lua(R"(figure, heard = find("Figure", Skeleton.SkeletonGraphic), {}
           function hear(word) return function(given) table.insert(heard, given and given.word or word) end end)");
  }

  void SpawnArm() {
    // The hand sits one unit from the point, which is 100 pixels on the screen. In half a second
    // the point turns by 90 degrees while the glove goes from its first picture to its second. The
    // events are listed out of time order on purpose of the data: "hit" at 0.3 stands before
    // "other" at 0.1.
    SpawnSkeleton(R"(
      "bones": [{"name": "point"}, {"name": "hand", "parent": "point", "position": [1, 0]}],
      "slots": [{"name": "glove", "bone": "hand", "pictures": [{"asset": "a"}, {"asset": "b"}]}],
      "animations": [
        {"name": "animation", "events": [{"time": 0.3, "name": "hit"}, {"time": 0.1, "name": "other"}], "timelines": [
          {"target": "point", "channel": "Rotation", "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
          {"target": "glove", "channel": "Picture", "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]},
        {"name": "rest", "duration": 1}])");
  }
};

TEST_F(SkeletonTest, BonesCarryTheirPicturesAndComeBackToRest) {
  SpawnArm();
  EXPECT_THAT(PixelAt(300, 200), IsColor("#ff0000"));
  // The figure is inactive when the animation is set, and it must play all the same. The vector is
  // in pixels: 150 and -50 put the point at 1.5 and -0.5 units.
  Lua("figure.sceneObject:SetActive(false); SkeletonHelp.SetResAnim(figure, Engine.Vector3(150, -50, 0), hear(), {word "
      "= 'done'})");
  Step(90);
  Lua(R"(near(figure:GetBone("point").position, {x = 1.5, y = -0.5}); equal(heard, {"done"}))");
  // The point is at 350, 150 and the hand 100 pixels above it, at 250. Upright, the picture is 20
  // pixels tall and reaches 260; lying flat it would end at 255, so row 258 tells the two apart.
  EXPECT_THAT(PixelAt(350, 258), IsColor("#00ff00")) << "turned upright, with its second picture";

  // At half a unit from the point the hand comes down to row 200.
  Lua("figure:GetBone('hand').position = Engine.Vector2(0.5, 0)");
  Step();
  EXPECT_THAT(PixelAt(350, 200), IsColor("#00ff00"));
  // The rest animation moves nothing, so the turn and the picture fall back to their first state,
  // while the positions set by the script stay: the hand is 50 pixels to the right of the middle.
  Lua("figure:GetBone('point').position = Engine.Vector2(0, 0); figure:SetAnimation(0, 'rest', false)");
  EXPECT_THAT(PixelAt(250, 200), IsColor("#ff0000"));
}

TEST_F(SkeletonTest, EventsAndCompletionsReachTheScripts) {
  SpawnArm();
  // Both handlers of "hit" stay registered and run in the order they were added. The 65 frames
  // hold two rounds of half a second and end before the third "hit", so the three words come
  // twice.
  Lua(R"(SkeletonHelp.SetAnim(figure, "animation", true, hear(), {word = "round"})
         SkeletonHelp.SetAnimEvent(figure, "hit", hear "hit")
         SkeletonHelp.SetAnimEvent(figure, "hit", hear "again"))");
  Step(65);
  // Cut to 0.2 seconds, the animation ends before "hit" at 0.3, so "short" is all that is heard.
  // The shorter duration is kept in the skeleton data, and the last callback destroys the figure
  // that is calling it.
  Lua(R"(equal(heard, {"hit", "again", "round", "hit", "again", "round"})
         heard = {}
         SkeletonHelp.SetLimitAnim(figure, "animation", false, 0.2, hear "short"))");
  Step(65);
  Lua(R"(equal(heard, {"short"})
         near(figure.skeletonData:GetAnimation("animation").duration, 0.2)
         raises('no animation "dance"', SkeletonHelp.SetAnim, figure, "dance", false)
         raises('no bone "tail"', figure.GetBone, figure, "tail")
         SkeletonHelp.SetAnim(figure, "animation", true, function() figure.sceneObject:DestroyNow() end))");
  Step(30);
  EXPECT_EQ(SceneObject::Find("Figure"), nullptr);
}

TEST_F(SkeletonTest, AMalformedOneNamesItsFault) {
  // The first case names a bone as its own parent, which fails because a parent has to stand
  // earlier in the list.
  const std::pair<const char*, const char*> cases[] = {
      {R"("bones": [{"name": "a", "parent": "a"}])", "must come after its parent"},
      {R"("bones": [null])", "bones"},
      {R"("slots": [{"name": "s", "bone": "b"}])", "no bone \"b\""},
      {R"("animations": [{"name": "x", "timelines": [{"target": "b"}]}])", "has no curve"},
      {R"("animations": [{"name": "x", "duration": -1}])", "cannot last"},
  };
  for (const auto& [members, cause] : cases) {
    const std::string data = fmt::format(R"({{"type": "Skeleton.SkeletonData", {}}})", members);
    // `cause` serves twice, as the name of the bundle and as the text that the error must contain.
    EXPECT_THAT(ErrorOf([&] { OpenBundle(cause, {{"bad.asset.json", data}})->LoadAsset("bad"); }), HasSubstr(cause));
  }
}

using MotionHelperTest = UiTest;

TEST_F(MotionHelperTest, FramesFollowTheTimerAndCallTheirHandlers) {
  SpawnCanvas(R"({"name": "Movie", "components": [{"type": "Engine.UI.Image"}, {"type": "UIImageAnimation",
    "autoPlay": true, "frameTime": 0.04, "sprites": [{"asset": "a"}, {"asset": "b"}, {"asset": "c"}, {"asset": "d"}]}]})",
              Atlas());
  // `gone` is kept in a local because a handler is removed by passing the same function again.
  // Registering with true as the last argument replaces the handlers of that frame, so frame 0 is
  // left with "new" alone. Removing a handler from frame 5, which has none, must not leave an
  // empty list behind.
  Lua(R"(movie, image, heard = find("Movie", UIImageAnimation), find("Movie", Engine.UI.Image), {}
         local function hear(word) return function(frame) table.insert(heard, word .. frame) end end
         local gone = hear "gone"
         for _, handler in ipairs { hear "first", gone, hear "second" } do movie:RegistMovieEvent(2, handler, false) end
         movie:UnregistMovieEvent(2, gone)
         movie:UnregistMovieEvent(5, gone)
         movie:RegistMovieEvent(0, gone, false)
         movie:RegistMovieEvent(0, hear "new", true))");
  Step();
  Lua(R"(equal({image.sprite.name, movie.showerWidth, movie.movieName}, {"a", 20, "movieName"})
         equal({#movie.mFramePlayerEvents[0], #movie.mFramePlayerEvents[2], movie.mFramePlayerEvents[5] == nil}, {1, 2, true})
         movie:Play(3)
         equal(image.sprite.name, "d"))");
  Step(2);
  Lua("equal(image.sprite.name, 'b')");
  Step(30);
  // Without `loop` the movie stops on its last picture and disables itself, though `playing` stays
  // true. Handlers get the frame number, hence "first2".
  Lua(R"(equal({image.sprite.name, movie.enabled, movie.playing}, {"d", false, true})
         equal(heard, {"new0", "first2", "second2"})
         movie.loop, movie.enabled = true, true)");
  Step(15);
  // Frames count from 0, so with four sprites 4 is the first number out of range.
  Lua(R"(equal({image.sprite.name, movie.enabled}, {"a", true})
         movie:Play(4)
         raises("no frame 4", movie.Stop, movie, 4)
         raises("no frame -1", movie.Play, movie, -1))");
}

TEST_F(MotionHelperTest, ComponentsRunThroughTheirCycles) {
  const auto turn = [](SceneObject& object) { return RoundToInt(object.GetTransform().LocalEulerAngles().z) % 360; };
  // Reads the names of the active children as the digits of one number: with "1" and "2" active it
  // gives 12.
  const auto shown = [](SceneObject& object) {
    int digits = 0;
    for (const Transform* child : object.GetTransform().Children()) {
      if (child->Owner().Active()) digits = digits * 10 + std::stoi(child->Owner().Name());
    }
    return digits;
  };
  // `component` starts with the type's value and may go on with more fields, because it is placed
  // right after `"type": `. Angles are read in whole degrees; where a frame's turn is a fraction,
  // as for "Rotate", the reading is scaled by 3 to make it whole. Three parts to a round make
  // steps of 120 degrees, and a speed of 600 makes 10 a frame.
  const struct {
    std::string component;
    std::function<int(SceneObject&)> read;
    std::vector<int> changes;
  } cases[] = {
      {R"("WaitWhirl")", turn, {0, 315, 270, 225}},
      {R"("SimpleAutoRotation", "rotationType": "StepByStep", "dirRotate": "Left", "partNumARound": 3)",
       turn,
       {0, 120, 240, 0, 120}},
      {R"("SimpleAutoRotation", "angleVectory": 600)", turn, {350, 340, 330}},
      {R"("Rotate")",
       [](SceneObject& object) { return RoundToInt(object.GetTransform().EulerAngles().y * 3); },
       {5, 10}},
      {R"("SimpleAnimControl", "play": true, "delay": 0.5)", shown, {0, 1, 12, 123, 1, 12}},
      {R"("ImageFlashing2", "flashingFrequency": 30)",
       [](SceneObject& object) { return RoundToInt(object.GetComponent<Image>()->GetColor().a * 100); },
       {50, 100, 50, 0, 50}},
  };
  for (const auto& [component, read, expected] : cases) {
    SceneObject& object = Spawn(R"({"components": [{"type": "Engine.UI.Image"}, {"type": )" + component + R"(}],
      "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}]})");
    std::vector<int> changes;
    // A reading is kept when it differs from the one before, so the lists give the order of the
    // states and not how long they last. The limit of 300 frames ends the loop for a component
    // that stands still, and the shorter list then fails the comparison.
    for (int frame = 0; frame != 300 && changes.size() != expected.size(); ++frame) {
      Step();
      if (changes.empty() || changes.back() != read(object)) changes.push_back(read(object));
    }
    EXPECT_EQ(changes, expected) << component;
  }
}

TEST_F(MotionHelperTest, TheViewTableReachesTheMovingParts) {
  // The five lists name the same node, so the kind of list alone decides which component lands in
  // the view under each name.
  SpawnCanvas(R"({"name": "View", "components": [{"type": "ComponentCache",
    "uiImageAnimList": [{"name": "movie", "value": "View/Parts"}], "animationList": [{"name": "clips", "value": "View/Parts"}],
    "animatorList": [{"name": "states", "value": "View/Parts"}], "particleSystemList": [{"name": "sparks", "value": "View/Parts"}],
    "particleSystemRendererList": [{"name": "sparkles", "value": "View/Parts"}]}],
    "children": [{"name": "Parts", "components": [{"type": "Engine.UI.Image"}, {"type": "UIImageAnimation"},
      {"type": "Engine.ClipPlayer"}, {"type": "Engine.Animator"}, {"type": "Engine.ParticleSystem"},
      {"type": "Engine.ParticleSystemRenderer"}]}]})");
  Lua(R"(local view, parts = {}, find("View/Parts").sceneObject
         find("View", "ComponentCache"):SetCacheToLua(view)
         equal(view, {movie = parts:GetComponent(UIImageAnimation), clips = parts:GetComponent "Engine.ClipPlayer",
                      states = parts:GetComponent "Engine.Animator", sparks = parts:GetComponent "Engine.ParticleSystem",
                      sparkles = parts:GetComponent "Engine.ParticleSystemRenderer"})
         equal(ComponentCache.Injection_UIImageAnimation ~= nil, true))");
}

TEST_F(MotionHelperTest, AToggleHidesTheReversedImage) {
  SpawnCanvas(R"({"name": "Box", "components": [{"type": "Engine.UI.Image"}, {"type": "ImageReverseActive"},
    {"type": "Engine.UI.Toggle", "onValueChanged": [
      {"target": {"node": "Box", "component": "ImageReverseActive"}, "method": "SetReverseActive"}]}]})");
  // The toggle hands its new value to the method, which enables the image when the value is false.
  Lua(R"(for _, on in ipairs { true, false } do
           find("Box", Engine.UI.Toggle).isOn = on
           equal(find("Box", Engine.UI.Image).enabled, not on)
         end)");
}

}  // namespace
}  // namespace parlour
