/*
 * Drags, taps and pinches script components and checks how they answer. CardTest supplies the
 * pictures and the counting callback; the fixtures built on it spawn a panel of cards, a card that
 * curls under the finger, or a card bent by animation clips. The scripts run as routines in which
 * drags, waits and checks follow one another while frames pass, so a check after a wait depends on
 * the time given there. Globals such as `panel`, `card` and `calls` carry state from one script of
 * a test to the next.
 */
#include "platform/assets/resources.h"
#include "platform/motion/tween_system.h"
#include "platform/render/texture.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// With card pictures "A" to "E" among the built-in resources, and a callback `finish` that counts in `calls`.
template <class Fixture>
class CardTest : public Fixture {
 protected:
  // One 2 by 2 picture serves for all fifteen files, so its pixels cannot tell which file was
  // loaded; the scripts compare the loaded objects instead.
  CardTest() {
    std::map<std::string, std::string> files;
    const std::string picture = New<Texture2D>(2, 2)->ToBitmap().EncodePng();
    for (const char* folder : {"FlipCards", "FlipCardsNoNum", "SSS/Cards"}) {
      for (const char name : std::string_view("ABCDE")) files[fmt::format("{}/{}.png", folder, name)] = picture;
    }
    // The base class is a template parameter, so its members are found only through `this->`.
    resources = this->OpenBundle(Resources::kBundleName, files);
    // `picture` raises an error for a path that loads nothing. Otherwise a misspelt path would
    // give nil, and nil would equal a texture that was not set.
    this->Lua(R"(
      calls = 0
      function finish() calls = calls + 1 end
      function picture(path, class) return Engine.Resources.Load(path, class or Engine.Texture) or error(path) end
    )");
  }

  // Members are destroyed before the base class, so the tweens go before the world they refer to.
  TweenSystem tweens{this->world};
  Ref<AssetBundle> resources;
};

class RevealTest : public CardTest<UiTest> {
 protected:
  /// The cards lie side by side, so that any of them can be dragged.
  void SpawnPanel(const std::vector<std::string>& names, std::string_view pictureClass = "RawImage") {
    std::string cards, paths;
    for (size_t i = 0; i < names.size(); ++i) {
      // The cast keeps the sum signed: card 0 lies at -200, which would wrap around in `size_t`.
      // Five cards reach from -200 to 200, and at 80 wide they leave gaps of 20.
      cards += fmt::format(R"({}{{"name": "{}", "transform": {{"anchoredPosition": [{}, 0], "sizeDelta": [80, 80]}},
                               "components": [{{"type": "Engine.UI.{}"}}]}})",
                           i ? "," : "", names[i], 100 * static_cast<int>(i) - 200, pictureClass);
      paths += fmt::format(R"({}"Holder/Panel/{}")", i ? "," : "", names[i]);
    }
    SpawnCanvas(fmt::format(R"({{"name": "Holder", "active": false, "children": [{{"name": "Panel",
        "transform": {{"sizeDelta": [600, 600]}}, "children": [{}], "components": [{{"type": "ShufflingCard",
        "SFCards": [{}], "parentBeginPos": [0, -900], "parentTargetPos": [0, 50]}}]}}]}})",
                            cards, paths));
    Lua("panel = find('Holder/Panel', ShufflingCard) cards = panel.SFCards");
  }
};

TEST_F(RevealTest, EachHandCompletesWhenItsCardsAreApart) {
  // The last index is the drag that completes the hand. With five cards that takes cards 3, 4, 1
  // and 2, and card 0 stays where it is.
  const std::pair<size_t, const char*> cases[] = {{2, "0, 1"}, {3, "2, 0, 1"}, {5, "3, 4, 1, 2"}};
  for (const auto& [count, order] : cases) {
    std::vector<std::string> names{"0", "1", "2", "3", "4"};
    names.resize(count);
    SpawnPanel(names);
    Lua(fmt::format("order = {{{}}}", order));
    // Five names go to every hand, and card 0 shows the last of them, E, even in a hand of two. A
    // tilt of -0.5 degrees reads as 359.5 after `% 360`. The drag of 35 on card 1 does not count
    // as moving it apart. `IsFinish` turns true with the last drag while `calls` is still 0; the
    // callback comes later, when the panel closes.
    LuaRoutine(R"(
      calls = 0
      panel:InitShufflingCard({"A", "B", "C", "D", "E"}, finish)
      Routine.WaitSeconds(1.4)
      near(panel.transform.anchoredPosition, {x = 0, y = 50})
      equal(cards[0]:GetComponent(Engine.UI.RawImage).texture, picture "FlipCards/E")
      near(cards[1].localEulerAngles.z % 360, ({[2] = 359.5, [3] = 1.5, [5] = 3})[#cards], 0.01)
      drag(cards[1], {0, 35})
      for _, index in ipairs(order) do
        equal(panel.IsFinish, false)
        drag(cards[index], {0, 100})
      end
      equal({panel.IsFinish, calls}, {true, 0})
      Routine.WaitSeconds(0.5)
      near(cards[0].localEulerAngles.z % 360, 15, 0.01)
      Routine.WaitSeconds(1.5)
      equal({calls, find("Holder").sceneObject.active}, {1, false})
      near(cards[1].anchoredPosition, {x = 0, y = -310})
      near(panel.transform.anchoredPosition, {y = -900})
      Engine.SceneObject.Find("Canvas"):Destroy()
    )");
    // The script ended with `Destroy`, so a frame passes here before the next hand is spawned
    // under the same names.
    Step();
    EXPECT_THAT(log.TakeMessages(), Contains("closePanel"));
  }
}

// The call with three names raises, yet card 3 must still turn from 30 back to 0 and stay without
// a texture. Later all four cards are dragged 100 and the hand stays unfinished until
// `EndShufflingCard`. A name without a picture does not stop the hand, and the callback may
// destroy the panel that is calling it.
TEST_F(RevealTest, FourCardsCloseOnlyWhenTold) {
  SpawnPanel({"0", "1", "2", "3"});
  LuaRoutine(R"(
    cards[3].localEulerAngles = {x = 0, y = 0, z = 30}
    raises("3 names for 4 cards", panel.InitShufflingCard, panel, {"A", "B", "C"})
    Routine.WaitSeconds(1.2)
    near(cards[3].localEulerAngles.z, 0, 0.01)
    equal(cards[3]:GetComponent(Engine.UI.RawImage).texture, nil)
    panel:InitShufflingCard({"A", "B", "C", "missing"}, function() finish() find("Holder").sceneObject:DestroyNow() end)
    Routine.WaitSeconds(1.4)
    for index = 0, 3 do drag(cards[index], {0, 100}) end
    equal(panel.IsFinish, false)
    panel:EndShufflingCard()
    Routine.WaitSeconds(2)
    equal(calls, 1)
  )");
}

// Card 0 is moved to x = -200, clear of its cover, so that the drag reaches it; moving it does not
// finish the hand, while moving the cover, card 1, does. The second round shows that the cover is
// back in place and that the callback runs once a round.
TEST_F(RevealTest, OneCardNeedsItsCoverDraggedEveryTime) {
  SpawnPanel({"face", "back"}, "Image");
  LuaRoutine(R"(
    for round = 1, 2 do
      panel:InitShufflingSingleCard("B", finish)
      cards[0].anchoredPosition = {x = -200, y = 0}
      Routine.WaitSeconds(1.2)
      equal(cards[0]:GetComponent(Engine.UI.Image).sprite, picture("SSS/Cards/B", Engine.Sprite))
      drag(cards[0], {0, 100})
      equal(panel.IsFinish, false)
      drag(cards[1], {100, 0})
      Routine.WaitSeconds(0.7)
      equal(calls, round)
    end
  )");
}

// The copy's `SFCards` must point at its own cards and not at those of the original. One drag of
// card 1 completes a hand of two, so only the copy's callback is heard although both panels were
// started.
TEST_F(RevealTest, ACopyRevealsOnItsOwn) {
  SpawnPanel({"0", "1"});
  LuaRoutine(R"(
    local copy = find("Holder").sceneObject:Instantiate(find("Holder").parent):GetComponentInChildren(ShufflingCard, true)
    local copied = copy.SFCards
    equal(copied[1].parent, copy.transform)
    local heard = {}
    panel:InitShufflingCard({"A", "B"}, function() table.insert(heard, "original") end)
    copy:InitShufflingCard({"C", "D"}, function() table.insert(heard, "copy") end)
    Routine.WaitSeconds(1.4)
    equal(copied[0]:GetComponent(Engine.UI.RawImage).texture, picture "FlipCards/D")
    drag(copied[1], {0, 100})
    equal({copy.IsFinish, panel.IsFinish}, {true, false})
    Routine.WaitSeconds(2)
    equal(heard, {"copy"})
  )");
}

/// A card with a blue back and a red face, 400 by 560 pixels, in the middle of the screen.
class RubTest : public CardTest<ScreenTest> {
 protected:
  // An orthographic size of 16.675 shows 33.35 units over 1334 pixels, or 40 pixels to a unit. The
  // card's 400 by 560 pixels are thus 10 by 14 units, and the camera stands at half of each, 5 and
  // 7, to centre it.
  RubTest() {
    Spawn(R"({"children": [
      {"transform": {"localPosition": [5, 7, -30]},
       "components": [{"type": "Engine.Camera", "orthographic": true, "orthographicSize": 16.675}]},
      {"name": "Card", "transform": {"localRotation": [-90, 0, 0]}, "components": [{"type": "CreatCard"}]}]})");
    // `curls` lists the material's values in a fixed order, which the expected lists of the tests
    // rely on: the curl for a drag to the right, to the left, up and down.
    Lua(R"(
      local function plain(color)
        local texture = Engine.Texture2D(1, 1)
        texture:SetPixel(0, 0, color)
        return texture
      end
      card = Engine.SceneObject.FindComponent(CreatCard)
      card.t, face = plain {r = 0, g = 0, b = 1, a = 1}, plain {r = 1, g = 0, b = 0, a = 1}
      middle = {375, 667}
      function curls()
        local function curl(name) return card.m_Material:GetFloat(name) end
        return {curl "_PosX", curl "_Pos_X", curl "_PosZ", curl "_Pos_Z"}
      end
    )");
  }

  /// At a share of the way from the card's middle to its edge.
  Color32 CardPixel(Vector2 share) { return PixelAt(375 + Truncate(share.x * 200), 667 + Truncate(share.y * 280)); }
};

TEST_F(RubTest, CurlsFromEachSideAndTurnsOver) {
  const std::pair<Vector2, const char*> cases[] = {
      {{1, 0}, "3, 0, 0, 0"}, {{-1, 0}, "0, 3, 0, 0"}, {{0, 1}, "0, 0, 3, 0"}, {{0, -1}, "0, 0, 0, 3"}};
  for (const auto& [way, curls] : cases) {
    SCOPED_TRACE(curls);
    // For the first case the doubled braces leave a drag by `{160, 0}` and an expected `{0, {3, 0,
    // 0, 0}}`. The callback waits for the finger to lift, and the tap that follows must not call
    // it again.
    LuaRoutine(fmt::format(R"(
      calls = 0
      card:Begin(face, finish, false)
      drag(middle, {{{}, {}}}, 5, true)
      equal({{calls, curls()}}, {{0, {{{}}}}})
      lift()
      tap(middle)
      equal({{calls, card:isReachMax()}}, {{1, true}})
    )",
                           way.x * 160, way.y * 410, curls));
    // For a drag to the right these are the columns 215, 425 and 569: the left part has rolled
    // away and shows the black background, the rolled part shows the red face, and the far edge
    // still shows the blue back.
    EXPECT_THAT(CardPixel(way * -0.8f), IsColor("black"));
    EXPECT_THAT(CardPixel(way * 0.25f), IsColor("red", 30));
    EXPECT_GT(CardPixel(way * 0.97f).b, 100);
  }
  LuaRoutine("card:FanPai() Routine.WaitSeconds(0.6)");
  for (const Vector2& corner : {Vector2(-0.95f), Vector2(0.95f)}) EXPECT_THAT(CardPixel(corner), IsColor("red"));
}

// With `fanpai_fangxiang` at 5 a drag to the left curls nothing, while 75 pixels to the right give
// 1.5. That is half of a full curl, so letting go drops it to zero without a call. When `Begin`
// gets true as its third argument, the callback comes while the finger is still down, and lifting
// it does not call again.
TEST_F(RubTest, HeedsDirectionsEarlyReleaseAndAutoJump) {
  LuaRoutine(R"(
    card.fanpai_fangxiang = 5
    card:Begin(Engine.Sprite(face), finish, false)
    drag(middle, {-200, 0}, 5, true)
    equal(curls(), {0, 0, 0, 0})
    lift()
    drag(middle, {75, 0}, 5, true)
    near(curls(), {1.5, 0, 0, 0})
    lift()
    equal({calls, curls()}, {0, {0, 0, 0, 0}})

    card:Begin(face, finish, true)
    drag(middle, {200, 0}, 10, true)
    equal(calls, 1)
    lift()
    equal({calls, curls()}, {1, {0, 0, 0, 0}})
  )");
}

// The first drag runs the outer callback, which begins a new round and then fails; its error must
// be logged without undoing that round. The second drag runs the inner callback, which counts and
// destroys the card it was called from.
TEST_F(RubTest, ACallbackMayFailBeginAgainOrDestroyTheCard) {
  std::vector<LogType> problems;
  const Connection watch = Log::OnAnyThread().Connect([&](const LogMessage& message) {
    if (message.type != LogType::Log && message.type != LogType::Warning) problems.push_back(message.type);
  });
  LuaRoutine(R"(
    card:Begin(face, function()
      card:Begin(face, function() finish() card.sceneObject:DestroyNow() end, true)
      error "no luck"
    end, false)
    drag(middle, {200, 0})
    drag(middle, {200, 0})
    equal(calls, 1)
  )");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("no luck")));
  EXPECT_THAT(problems, ElementsAre(LogType::Error));
}

// Three columns and two rows make six vertices, numbered row by row, so vertex 4 is the middle of
// the second row. The first cell is split into 0, 3, 1 and 3, 4, 1, the second into 1, 4, 2 and 4,
// 5, 2.
TEST_F(RubTest, BuildsItsGrid) {
  Lua(R"(
    card.sizeX, card.sizeY = 1, 2
    raises("must be 2 or more", card.Init, card)
    card.sizeX = 2 ^ 31 - 1
    raises("too large", card.Init, card)
    card.sizeX = 3
    card:Init()
    local mesh = card:GetComponent(Engine.MeshHolder).mesh
    near(mesh.vertices[4], {x = 5, y = 0, z = 6.666667})
    equal(mesh.triangles:ToTable(), {0, 3, 1, 3, 4, 1, 1, 4, 2, 4, 5, 2})
  )");
}

using SqueezeTest = CardTest<UiTest>;

TEST_F(SqueezeTest, RunsBackWhenReleasedEarlyAndFlipsWhenCarriedThrough) {
  // A clip of two seconds that takes one field of the renderer's material from 0 to 1, so the
  // field's value tells how far the clip has run.
  const auto clip = [](std::string_view field) {
    return fmt::format(R"({{"type": "Engine.AnimationClip", "tracks": [{{"component": "Engine.MeshRenderer",
        "field": "material.{}", "keys": [{{"time": 0, "value": 0}}, {{"time": 2, "value": 1}}]}}]}})",
                       field);
  };
  Spawn(R"({"components": [{"type": "Engine.Camera"}], "children": [
      {"name": "Hand", "components": [{"type": "Engine.UI.Image"}]},
      {"name": "Card", "transform": {"localPosition": [0, 0, 10]}, "components": [
        {"type": "Engine.BoxCollider", "size": [8, 10, 0]},
        {"type": "Engine.MeshRenderer", "materials": [{"asset": "paper"}]},
        {"type": "Engine.ClipPlayer", "clips": [{"asset": "Take 001"}, {"asset": "Take 002"}]},
        {"type": "FlipController", "anim": "Card", "meshRender": "Card", "handCards": ["Hand"]}]}]})",
        {{"paper.asset.json", R"({"type": "Engine.Material"})"},
         {"Take 001.asset.json", clip("_Bend")},
         {"Take 002.asset.json", clip("_Turn")}});
  // The last name is for the card itself and the others are for the hand images, so three names
  // ask for two images where there is one. A drag of 150 pixels brings `_Bend` to 0.5; at that
  // rate 305 goes just past the end, and the card flips instead of running back. The picture
  // without the number shows first and the numbered one replaces it. The listener is called after
  // the second full drag, once `_Turn` has reached 1.
  LuaRoutine(R"(
    local card = Engine.SceneObject.FindComponent "FlipController"
    raises("no card", card.init, card, {})
    raises("1 images for 2 cards", card.init, card, {"A", "B", "C"})
    card.OnFlip:AddListener(finish)
    card:init {"A", "B"}
    local paper = card:GetComponent(Engine.MeshRenderer).material
    equal(card.handCards[0].sprite, picture("SSS/Cards/A", Engine.Sprite))

    drag({375, 400}, {0, 150}, 5, true)
    near(paper:GetFloat "_Bend", 0.5)
    lift()
    Routine.WaitSeconds(0.3)
    equal(paper:GetFloat "_Bend", 0)

    drag({375, 400}, {0, 305})
    Routine.WaitSeconds(0.4)
    equal(paper:GetTexture "_MainTex2", picture "FlipCardsNoNum/B")
    Routine.WaitSeconds(0.4)
    equal({paper:GetTexture "_MainTex2", calls}, {picture "FlipCards/B", 0})
    drag({375, 400}, {0, 305})
    Routine.WaitSeconds(1.5)
    equal({paper:GetFloat "_Turn", calls}, {1, 1})
  )");
}

using ProvinceViewTest = UiTest;

TEST_F(ProvinceViewTest, StepsWithinItsBandAndPinchesWithinItsLimits) {
  Spawn(R"({"components": [{"type": "ProvinceView"}], "children": [{"name": "Viewport", "children": [
      {"name": "Content", "children": [{"name": "Item", "transform": {"localPosition": [990, -360, 0]}}]}]}]})");
  // A drag of 5 moves the item by a step of 30, and the same drag again is refused at the edge of
  // the band. Pinching adds the change in distance over 600 to the scale and holds it between 0.5
  // and 3: from 10 to 910 adds 1.5 to the held 0.5 and gives 2. At scale 2 the step is 60, hence
  // 1007 to 1067.
  LuaRoutine(R"(
    local item, feed = Engine.SceneObject.Find("Item").transform, Engine.InputFeed
    local function after(x, y)
      drag({100, 100}, {x, y}, 1)
      return item.localPosition
    end
    near(after(0.8, 0.5), {x = 990, y = -360})
    near(after(5, 2), {x = 1020, y = -360})
    near(after(5, 2), {x = 1020, y = -360})
    near(after(-5, -5), {x = 990, y = -390})

    local function spread(distance)
      feed.PlaceFinger(0, {x = 0, y = 0})
      feed.PlaceFinger(1, {x = distance, y = 0})
      awaitInput()
      return item.localScale.y
    end
    near({spread(100), spread(200), spread(220)}, {1, 1, 1 + 20 / 600})
    near({spread(5000), spread(10), spread(910)}, {3, 0.5, 2})
    feed.LiftFinger(1)
    awaitInput()
    lift()
    item.localPosition = {x = 640 + 1007, y = 0}
    near(after(5, 0), {x = 640 + 1067})
    near(after(5, 0), {x = 640 + 1067})
  )");
  EXPECT_THAT(log.TakeMessages(), Contains("TouchBegan:(100, 100, 0)"));
}

}  // namespace
}  // namespace parlour
