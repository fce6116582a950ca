/*
 * Checks rows of sprite glyphs that stand for texts and numbers, by reading back which glyphs are
 * visible and where. SpawnRow builds an atlas of digits and the letter "l" together with the
 * component under test, and leaves the globals `row` and `shown` to the scripts. The tests then
 * set texts, numbers and modes on the row and compare the log as well, as bad input is reported
 * there and not raised.
 */
#include "platform/render/bitmap.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;

class GlyphRows : public UiTest {
 protected:
  /// Scripts get it as `row`, and from shown() its visible glyphs as "sprite@x".
  void SpawnRow(std::string_view components) {
    // Keys and values are built in step, so the n-th key names the n-th sprite. The components are
    // pasted in after the atlas with a comma before them and must therefore not be empty.
    std::map<std::string, std::string> files;
    std::string keys, values;
    for (const char symbol : std::string_view("0123456789l")) {
      files[fmt::format("{}.png", symbol)] = Bitmap(10, 20).EncodePng();
      keys += fmt::format(R"({}"{}")", keys.empty() ? "" : ",", symbol);
      values += fmt::format(R"({}{{"asset": "{}"}})", values.empty() ? "" : ",", symbol);
    }
    SpawnCanvas(
        fmt::format(R"({{"name": "Row", "components": [{{"type": "SpriteAtlas", "keys": [{}], "values": [{}]}}, {}]}})",
                    keys, values, components),
        files);
    // Images that are hidden stay in imageList, so shown() has to filter by isLive to tell what
    // the player sees.
    Lua(R"(
      row = find("Row", TextWrap) or find("Row", TextWrapEx)
      function shown()
        local glyphs = {}
        for _, image in ipairs(row.imageList:ToTable()) do
          if image.isLive then table.insert(glyphs, image.sprite.name .. "@" .. image.transform.localPosition.x) end
        end
        return table.concat(glyphs, " ")
      end)");
  }
};

// Glyphs are 40 wide, so three centres span 80: mode 0 starts at 20, mode 2 moves the row left by
// half the span to -20, mode 1 by all of it to -60. An interval of 4 makes the step 44. Numbers
// lose their sign, and the lowest int still shows its ten digits. A text too long changes nothing,
// but "7x" replaces the first glyph before stopping at the unknown one, so the old 5 stays.
// Lowering NumCount to 1 also removes the surplus children.
TEST_F(GlyphRows, PlaceTextsAndNumbersByMode) {
  SpawnRow(R"({"type": "TextWrap", "atlas": "Row", "numCount": 3, "mImageSize": [40, 50]})");
  Lua(R"(
    row.text = "123"                   equal(shown(), "1@20 2@60 3@100")
    row.mode = 2                       equal(shown(), "1@-20 2@20 3@60")
    row.text = "1x"
    row.text = "123"
    row.mode = 1                       equal(shown(), "1@-60 2@-20 3@20")
    row.mode, row.interval = 0, 4
    row.num = -45                      equal(shown(), "4@20 5@64")
    row.text = "1234"                  equal(shown(), "4@20 5@64")
    row.text = "7x"                    equal(shown(), "7@20 5@64")
    row.text = ""                      equal(shown(), "")
    row.NumCount = 10
    row.num = -2147483648              equal(shown():gsub("@%d+ ?", ""), "2147483648")
    row.NumCount = 1
    row.num = 0                        equal(shown(), "0@20")
    equal(row.transform.childCount, 1))");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("TextWrap存在未识别的标示符!--->                x    ----->    1 x",
                                              "TextWrap,图文混排越界！", "TextWrap存在未识别的标示符 :7 x!"));
}

// Completion pads 5 to "005" and cuts 1234 to its last three digits. The scale of 0.5 turns the
// step of 40 into 20, starting at 10. Glyphs keep their sprite's 10 by 20 instead of mImageSize,
// and one switched off stays hidden when the number is set again. A huge completion has to end in
// one report, not in two billion glyphs.
TEST_F(GlyphRows, TheExtendedOnePadsScalesAndKeepsSpriteSizes) {
  SpawnRow(R"({"type": "TextWrapEx", "mAtlas": "Row", "numCount": 4, "mImageSize": [40, 50]})");
  Lua(R"(
    row:SetCompletion(3)
    row:SetIntervalScale(0.5)
    row.num = 5                        equal(shown(), "0@10 0@30 5@50")
    row.num = 1234                     equal(shown(), "2@10 3@30 4@50")
    near(row.imageList[0].transform.sizeDelta, { x = 10, y = 20 })
    row:SetTransFormActive(0, false)
    row.num = 1234                     equal(shown(), "3@30 4@50")
    row:SetCompletion(2000000000)
    row.num = 1)");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("TextWrapEx,图文混排越界！"));
}

TEST_F(GlyphRows, RollFromOneToTheEnd) {
  SpawnRow(R"({"type": "TextWrap", "atlas": "Row", "numCount": 3}, {"type": "TextWrapRolling", "end": 25, "time": 1})");
  // The frames add up, so the checks fall at frames 2, 30 and 70: at the start, about half way to
  // 25, and after the end, where the value must stay. The first pair is spelled out because the
  // list takes its element type from it.
  for (const auto& [frames, text] : {std::pair(2, "l1"), {28, "l12"}, {40, "l25"}}) {
    Step(frames);
    EXPECT_EQ(Lua("return row.text").ToString(), text);
  }
}

}  // namespace
}  // namespace parlour
