/*
 * Draws texts on a real screen and checks the pixels, the glyph atlas and the number of draw
 * calls. Show places a text on the fixture's canvas, and AreaOf finds what was drawn by searching
 * a screenshot for one exact colour, so the tests rely on white text over black. Several tests
 * compare whole screenshots, which must stay equal while scale or atlas change. Those on rebuilds
 * and draw calls first run some steps to let things settle, and count only afterwards.
 */
#include "base/utf.h"
#include "platform/gui/canvas.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/rebuild_queue.h"
#include "platform/gui/text/glyph_atlas.h"
#include "platform/gui/text/text.h"
#include "platform/render/painter.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

class TextDrawingTest : public ScreenTest {
 protected:
  /// The rectangle counts from the lower left of the canvas.
  template <class T = Text>
  T& Show(std::string content, Rect area, const TextSettings& settings) {
    T& text = SceneObject::Create("Text", &canvas.GetTransform()).AddComponent<T>();
    RectTransform& rect = text.GetRectTransform();
    // With both anchors in the lower left corner, the offsets are plain canvas coordinates.
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(0));
    rect.SetOffsetMin(area.Min());
    rect.SetOffsetMax(area.Max());
    text.SetText(std::move(content));
    text.SetSettings(settings);
    return text;
  }

  /// Around all the pixels of that colour.
  PixelRect AreaOf(Color32 color) {
    const Bitmap screen = Screenshot();
    // Starts empty and stays so when no pixel matches. Half-covered pixels at the edges of glyphs
    // have other colours and are left out, one reason for the tolerances in the tests.
    PixelRect area;
    for (int y = 0; y != screen.height; ++y) {
      for (int x = 0; x != screen.width; ++x) {
        if (screen.At(x, y) == color) area = area.Union({x, y, 1, 1});
      }
    }
    return area;
  }

  static std::string ChineseCharacters(int first, int count) {
    std::string text;
    // Consecutive code points are all different, so each takes its own room in the atlas.
    for (int i = first; i != first + count; ++i) AppendUtf8(text, U'一' + i);
    return text;
  }

  Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
};

TEST_F(TextDrawingTest, DrawsGlyphsUprightWhereTheyAreAligned) {
  Text& text = Show("上", {100, 200, 400, 400}, {.fontSize = 100, .alignment = TextAnchor::MiddleCenter});
  // The box spans 100 to 500 across and 200 to 600 up, so its middle is (300, 400).
  const PixelRect plain = AreaOf(kWhite);
  EXPECT_NEAR(plain.x + plain.width / 2.0, 300, 4);
  EXPECT_NEAR(plain.y + plain.height / 2.0, 400, 8);
  EXPECT_NEAR(plain.width, 90, 8);
  // Its long stroke is at the bottom.
  EXPECT_THAT(PixelAt(plain.x + 5, plain.y + 2), IsColor("white"));
  // The character has no stroke in its upper left corner, so a picture drawn upside down would
  // fail here.
  EXPECT_THAT(PixelAt(plain.x + 5, plain.y + plain.height - 3), IsColor("black"));

  text.SetText("I");
  const int stem = AreaOf(kWhite).width;
  text.SetText("<b>I</b>");
  EXPECT_NEAR(AreaOf(kWhite).width, stem + 3.5, 1.5);
  text.SetText("<i>I</i>");
  EXPECT_NEAR(AreaOf(kWhite).width, stem + 15, 3);

  text.SetText("<color=red>上</color><size=50>上</size>");
  // The line is now 100 + 50 wide instead of 100. Centred, it starts 25 further left.
  EXPECT_NEAR(AreaOf({255, 0, 0, 255}).x, plain.x - 25, 1);
  EXPECT_NEAR(AreaOf(kWhite).width, plain.width / 2.0, 2);
}

TEST_F(TextDrawingTest, IsAsSharpOnAScaledCanvas) {
  Text& text = Show("麻将 Ag", {20, 20, 400, 200}, {.fontSize = 60});
  const Bitmap unscaled = Screenshot();
  text.Owner().DestroyNow();
  Show("麻将 Ag", {10, 10, 200, 100}, {.fontSize = 30});
  // This step draws the text at scale 1 first, so the change of scale has to replace glyphs that
  // already exist.
  Step();
  canvas.SetScaleFactor(2);
  EXPECT_TRUE(Screenshot().pixels == unscaled.pixels);
}

TEST_F(TextDrawingTest, StaysRightWhileTheAtlasGrowsAndOverflows) {
  Text& kept = Show("东南西北 winds", {0, 0, 700, 100}, {.fontSize = 40});
  const Bitmap before = Screenshot();
  // Vertical overflow keeps the lines that do not fit the box, so that all the characters need
  // glyphs.
  const TextSettings huge{.fontSize = 250, .verticalOverflow = VerticalWrapMode::Overflow};
  // The canvas is narrower than 2000, so these texts fill the atlas without showing in a
  // screenshot.
  const Rect offScreen{2000, 0, 700, 100};

  Text& large = Show(ChineseCharacters(0, 40), offScreen, huge);
  EXPECT_TRUE(Screenshot().pixels == before.pixels);
  EXPECT_GT(kept.MainTexture()->Width(), GlyphAtlas::kFirstSide);
  EXPECT_EQ(kept.MainTexture(), large.MainTexture());

  // More than the largest page holds, in one text and in several.
  large.SetText(ChineseCharacters(0, 400));
  // The ranges start at 400, 800 and 1200 and do not overlap, which makes 1000 different glyphs
  // with the first 400.
  for (int i = 1; i != 4; ++i) Show(ChineseCharacters(400 * i, 200), offScreen, huge);
  Step(2);
  const uint64_t rebuilt = RebuildQueue::Rebuilt().meshes;
  Step(2);
  // Texts that compete for a full atlas must not go on forcing each other to rebuild in every
  // frame.
  EXPECT_EQ(RebuildQueue::Rebuilt().meshes, rebuilt);
  EXPECT_TRUE(Screenshot().pixels == before.pixels);
}

TEST_F(TextDrawingTest, SubclassReplacesTheStringAndReworksTheQuads) {
  class Censored final : public Text {
    // One wide character stands for each byte of the text, so "iii" measures 3 * 100 = 300.
    std::string ShownText() override { return ToUtf8(std::u32string(GetText().size(), U'口')); }
    void FillMesh(MeshBuilder& mesh) override {
      Text::FillMesh(mesh);
      // Text has to fill the mesh first. The last four vertices are the quad of the third
      // character, whose cell begins at 200.
      for (Vertex& vertex : mesh.Vertices().last(4)) vertex.color = {0, 255, 0, 255};
    }
  };
  EXPECT_EQ(Show<Censored>("iii", {0, 0, 700, 200}, {.fontSize = 100}).PreferredWidth(), 300);
  EXPECT_NEAR(AreaOf({0, 255, 0, 255}).x, 215, 10);
}

TEST_F(TextDrawingTest, BestFitWithItsRangeUpsideDownKeepsToItsBox) {
  // The minimum of 300 lies above the maximum of 60. The maximum has to win, as 300 would not fit
  // a box 100 high.
  Show("胡", {100, 100, 200, 100},
       {.alignment = TextAnchor::MiddleCenter, .bestFit = true, .bestFitMinSize = 300, .bestFitMaxSize = 60});
  const PixelRect drawn = AreaOf(kWhite);
  SaveScreenshot("best-fit-upside-down");
  EXPECT_EQ(drawn.Intersection(PixelRect{100, 100, 200, 100}), drawn);
  // Also rules out that nothing was drawn, which the check before would accept.
  EXPECT_NEAR(drawn.height, 55, 8);
}

TEST_F(TextDrawingTest, DrawsAScreenOfTextsInOneCall) {
  const char* prose =
      "麻将起源于中国，是一种四人骨牌博戏（约 136 张牌）。Mahjong is a tile-based game that is played by four, WAVE "
      "after wave.";
  Show(prose, {20, 1120, 710, 190}, {.fontSize = 32});
  Show(prose, {20, 1040, 710, 70}, {.fontSize = 16});
  // Mixes nested tags, symbols, an invalid byte and a tag that is not known; none of it may cost a
  // draw call of its own.
  Show("<b>粗体 Bold</b> <i>斜体 Italic</i> <color=#ffd700>金币 <size=64>+1200</size></color>\n♠♥♣♦ ①② ✓ \xff <u>",
       {20, 860, 710, 170}, {.fontSize = 36});
  Show(prose, {20, 700, 300, 140}, {.bestFit = true});
  Text& outlined = Show("胡了!", {350, 700, 380, 140}, {.fontSize = 110});
  outlined.Owner().AddComponent<Outline>().SetColor({1, 0, 0, 1});
  for (int place = 0; place != 9; ++place) {
    Show("对齐\nalignment", {20, 20, 710, 600}, {.fontSize = 28, .alignment = TextAnchor{place}});
  }
  // The first step may still add glyphs to the atlas, so only the next one is counted.
  Step();
  const uint64_t before = Painter::DrawCalls();
  Step();
  EXPECT_EQ(Painter::DrawCalls() - before, 1);
  SaveScreenshot("text");
}

}  // namespace
}  // namespace parlour
