/*
 * Checks how texts holding emoji are split into sequences, matched with cells of a sheet, and
 * drawn. Splitting and the script hook are driven from Lua through EmojiUtil, the loading of an
 * index runs inside a whole client app, and the drawing tests read vertices and pixels back after
 * a step. Two of the drawing tests plant cells straight in the static EmojiUtil::emojiIndex, so
 * their fixture empties it when a test ends.
 */
#include "client/ui/text/emoji_text.h"
#include "client/ui/text_effects.h"
#include "platform/gui/text/emoji_sheet.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::Contains;

using EmojiRules = WorldTest;

// Each row gives a text, the text after replacement and the keys found. A whole sequence, even a
// family of three joined people, becomes one 嗯, and its key is the code points in hex joined by
// underscores. In "a😀b" the plain letters get empty keys, but the row with the heart and its
// variation selector yields the single key 1f600, so a position in the list can't be taken for a
// position in the text. The list counts from zero, hence list[i - 1].
TEST_F(EmojiRules, SplitsTextsIntoSequences) {
  Lua(R"(
    local family = "👨\u{200D}👩\u{200D}👧"
    for _, case in ipairs {
      { "a😀b", "a嗯b", { "", "1f600", "" } },
      { "😀😀", "嗯嗯", { "1f600", "1f600" } },
      { "🇨🇳🇨🇳", "嗯嗯", { "1f1e8_1f1f3", "1f1e8_1f1f3" } },
      { "👍👍🏽", "嗯嗯", { "1f44d", "1f44d_1f3fd" } },
      { family .. "a" .. family, "嗯a嗯", { "1f468_200d_1f469_200d_1f467", "", "1f468_200d_1f469_200d_1f467" } },
      { "a❤\u{FE0F}😀", "a❤\u{FE0F}嗯", { "1f600" } },
      { "", "", {} },
    } do
      local list, placed = LuaBridge.EmojiUtil.getEmojiList(case[1])
      local keys = {}
      for i = 1, #list do keys[i] = list[i - 1].unicode end
      equal({ placed, keys }, { case[2], case[3] })
    end)");
  // No emojiEventCallback is set in this test, and the conversion says so in the log while still
  // giving the keys above.
  EXPECT_THAT(log.TakeMessages(), Contains("toUnicode call failure"));
}

// An answer from the callback counts only if it is usable: an empty string falls back to the
// built-in "0041", and the number 1 is not taken for true. With usable answers the callback
// decides both. containsEmoji and getLength then run under a callback that calls everything an
// emoji, yet "a" still gives false and 0. The length counts UTF-16 units, so "😀a" gives 2 + 1 = 3.
TEST_F(EmojiRules, TheHookWidensThemButNotTheFixedOnes) {
  Lua(R"(
    local util, answers = LuaBridge.EmojiUtil, { toUnicode = "", isEmojiCharacter = 1 }
    LuaBridge.CustomerUtil.emojiEventCallback = function(event) return answers[event] end
    equal({ util.toUnicode "A\0", util.isEmojiCharacter(65) }, { "0041", false })
    answers = { toUnicode = "abc", isEmojiCharacter = true }
    equal({ util.toUnicode "A", util.isEmojiCharacter(65) }, { "abc", true })

    for text, expected in pairs {
      ["©"] = { true, 1 }, a = { false, 0 }, ["1\u{20E3}"] = { true, 2 }, ["☻"] = { false, 1 },
      ["😀a"] = { true, 3 }, ["🤔"] = { false, 2 }, [""] = { false, 0 },
    } do
      equal({ util.containsEmoji(text), util.getLength(text) }, expected)
    end
    equal(util.containsEmoji(nil), false))");
  // The callback was there throughout, so even its empty answer must not be logged as a failed
  // call.
  EXPECT_THAT(log.TakeMessages(), testing::Not(Contains("toUnicode call failure")));
}

// The tab-separated index drops its header, the blank line, the short row and the row whose x is
// no number; of the two rows for "a" the later wins, leaving one entry with x 0.5. The index is
// kept once read, so it has to be cleared before another path takes effect. A plain list of two
// emoji gives cells half a sheet wide, the second starting at 0.5. The replaced component must
// keep its text and size and take the loaded material.
TEST(EmojiContent, IsPackedAndLoadedForAReplacedText) {
  const auto app =
      TestApp::Client(R"(
    local util = LuaBridge.EmojiUtil
    LuaBridge.AssetBundleManager.instance:Initialize()
    util.emojiTextConfigPath = "own.bytes"
    equal({ #util.EmojiIndex, util.EmojiIndex.a.x }, { 1, 0.5 })
    util.EmojiIndex:Clear()
    util.emojiTextConfigPath = "single/emoji/emoji.bytes"
    equal({ #util.EmojiIndex, util.EmojiIndex["1f44d"].x, util.EmojiIndex["1f44d"].size }, { 2, 0.5, 0.5 })

    local object = Engine.SceneObject("Line")
    local text = object:AddComponent(Engine.UI.Text)
    text.text, text.fontSize = "a😀", 31
    local swapped = util.ReplaceComponentText(text, "")
    equal(object:GetComponent(Engine.UI.Text), swapped)
    equal({ swapped.text, swapped.fontSize, swapped.material.name }, { "a😀", 31, "UIEmoji" }))",
                      {{"store/bundles/own.bytes/own.txt",
                        "h\t\t\t1\t1\t1\na\t\t\t0\t0\t1\n\nshort\t1\nb\t\t\tx\t0\t1\na\t\t\t0.5\t0\t1\r\n"},
                       {"store/bundles/single/emoji/emoji.bytes/emoji.emoji", "😀 👍\n"},
                       {"store/bundles/single/emoji/material/uiemoji.bytes/UIEmoji.asset.json",
                        R"({"type": "Engine.Material", "shaderName": "Built-in/Emoji"})"}});
  app.Run();
}

class EmojiDrawing : public ScreenTest {
 protected:
  EmojiDrawing() : ScreenTest(400, 200) {}
  // The index is static and outlives the test, so cells left in it would change what later tests
  // draw.
  ~EmojiDrawing() override { EmojiUtil::emojiIndex.clear(); }

  // Both arguments go into the JSON unescaped, so a quote or a backslash in them would break it.
  // The blue text colour lets the tests tell glyphs from cells of the atlas.
  Text& SpawnText(std::string_view type, std::string_view text) {
    return *SpawnCanvas(fmt::format(R"({{"name": "Text", "transform": {{"sizeDelta": [390.5, 100]}}, "components":
      [{{"type": "{}", "text": "{}", "fontSize": 60, "color": "#0000ff"}}]}})",
                                    type, text))
                .GetComponentInChildren<Text>();
  }

  // Each character owns four consecutive vertices, so character 3 starts at vertex 12, and corners
  // 0 and 2 lie opposite each other. Taking the minimum and maximum makes the result independent
  // of which of them is the lower left. Characters are counted after sequences have become
  // placeholders.
  static Rect QuadOf(const Text& text, size_t character) {
    const auto corner = [&](size_t index) {
      return Vector2(text.GetTransform().PointToWorld(text.GetMesh().Vertices()[character * 4 + index].position));
    };
    return Rect::Between(glm::min(corner(0), corner(2)), glm::max(corner(0), corner(2)));
  }

  Color32 MiddleOf(const Rect& rect) { return PixelAt(Truncate(rect.Center().x), Truncate(rect.Center().y)); }
};

TEST_F(EmojiDrawing, ACellLandsOnItsOwnPlaceholder) {
  Bitmap atlas(2, 1, {255, 0, 0, 255});
  atlas.At(1, 0) = {0, 255, 0, 255};
  // Point sampling keeps the red half from bleeding into the green one.
  const auto texture = New<Texture2D>(atlas);
  texture->filterMode = FilterMode::Point;
  const auto material = New<Material>(*Shader::Find(kEmojiShader));
  material->SetTexture(kEmojiTexture, texture.Get());
  // With x and size both 0.5 the cell covers the right half of the atlas, the green pixel. A wrong
  // offset would show red.
  EmojiInfo& cell = *(EmojiUtil::emojiIndex["1f600"] = New<EmojiInfo>());
  cell.x = cell.size = 0.5f;

  // The first two elements are skipped, and the atlas lacks the last.
  Text& text = SpawnText("EmojiText", "l\u2764\uFE0F😀👍");
  text.SetMaterial(material);
  Step();
  // The letter is character 0, the heart 1, its variation selector 2, so the placeholder of the
  // first emoji is 3.
  const Rect emoji = QuadOf(text, 3);
  EXPECT_NEAR(emoji.width, emoji.height, 1e-3);
  EXPECT_THAT(MiddleOf(emoji), IsColor("#00ff00"));
  EXPECT_THAT(MiddleOf(QuadOf(text, 0)), IsColor("#0000ff"));
  // Only corners that sample the atlas have a positive uv2.x, so counting them tells how many
  // emoji were really placed: one quad of four, since 👍 has no cell in the index.
  const auto emojiCorners = [&] {
    return std::ranges::count_if(text.GetMesh().Vertices(), [](const Vertex& vertex) { return vertex.uv2.x > 0; });
  };
  EXPECT_EQ(emojiCorners(), 4);

  // Emoji are a part of rich text. Switching it off must take the marks away again when the mesh
  // is rebuilt.
  Lua(R"(find("Text", Engine.UI.Text).richText = false)");
  Step();
  EXPECT_EQ(emojiCorners(), 0);
}

// The flag is two code points but one placeholder, so the letter after it moves by one spacing,
// not by more.
TEST_F(EmojiDrawing, SpacingCountsASequenceAsItsPlaceholder) {
  EmojiUtil::emojiIndex["1f1e8_1f1f3"] = New<EmojiInfo>();
  Text& text = *SpawnCanvas(R"({"name": "Text", "components": [{"type": "EmojiText", "text": "🇨🇳b\nc"}]})")
                    .GetComponentInChildren<Text>();
  Step();
  // A copy, because adding the spacing rebuilds the mesh; the step before it is what fills the
  // mesh in the first place.
  const MeshBuilder plain = text.GetMesh();
  text.Owner().AddComponent<TextSpacing>()._textSpacing = 10;
  Step();
  std::vector<int> moves;
  for (size_t i = 0; i < plain.Vertices().size(); i += 4)
    moves.push_back(RoundToInt(text.GetMesh().Vertices()[i].position.x - plain.Vertices()[i].position.x));
  // The line break has a quad of its own and moves by 20 as the third character, while "c" starts
  // its line at 0 again.
  EXPECT_THAT(moves, testing::ElementsAre(0, 10, 20, 0));
}

// Here the variation selector gets no quad, so the apples are characters 1 and 2. The text colour
// is blue, so red and green can come only from the font; the margins are loose because the shades
// depend on the device.
TEST_F(EmojiDrawing, TheLabelTakesColoursFromTheDevicesFont) {
  const Text& text = SpawnText("EmojiLabel.Label", "1🍎\uFE0F🍏");
  Step();
  const Color32 red = MiddleOf(QuadOf(text, 1)), green = MiddleOf(QuadOf(text, 2));
  EXPECT_GT(red.r, red.g + 80);
  EXPECT_GT(green.g, green.r + 20);
}

}  // namespace
}  // namespace parlour
