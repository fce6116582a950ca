/*
 * Checks how marked-up text is parsed, broken into lines, aligned, measured and turned into quads,
 * without drawing it. The fixture sets a fixed-width font at size 20, so the expected numbers can
 * be worked out from the character widths and the line height given there. Indices count the
 * characters of the source text, tags included, which is why tags turn up in the lines and have
 * quads of their own. The last tests feed in extreme settings and damaged fonts, and follow the
 * font through a text component.
 */
#include "platform/gui/text/text_generator.h"

#include <random>

#include "base/files.h"
#include "base/utf.h"
#include "platform/gui/text/glyph_quads.h"
#include "platform/gui/text/markup.h"
#include "platform/gui/text/text.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Of the package fonts-dejavu-core. It has no Chinese.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

class TextGeneratorTest : public WorldTest {
 protected:
  std::vector<std::string> LinesOf(std::string_view text, Vector2 size) const {
    const TextGenerator generator(text, settings, {0, 0, size.x, size.y});
    // The generator counts in code points, so the lines are cut from UTF-32 and not from the
    // bytes.
    const std::u32string characters = ToUtf32(text);
    std::vector<std::string> lines;
    for (const PlacedLine& line : generator.Lines()) {
      lines.push_back(ToUtf8(characters.substr(line.start, generator.EndOf(line) - line.start)));
    }
    return lines;
  }

  /// At this size a Latin character is 12.04 wide, a Chinese one 20, and a line 23.3 high.
  TextSettings settings{.font = New<Font>(ReadFile(kLatinFont)), .fontSize = 20};
};

TEST(MarkupTest, TagsStyleWhatTheyEncloseAndAllElseIsText) {
  // The shown characters, each after its style.
  const auto read = [](std::string_view text) {
    std::string result;
    for (const StyledCharacter& each : ReadMarkup(text)) {
      if (each.isTag) continue;
      result += fmt::format("{}{}{}{}", each.bold ? "*" : "", each.italic ? "_" : "",
                            each.size ? std::to_string(*each.size) : "", each.color ? ToHtmlColor(*each.color) : "");
      AppendUtf8(result, each.code);
    }
    return result;
  };
  // "*_c" is a bold and italic c, and 30a an a of size 30. Tags may be in capitals, have quotes
  // and overlap, and closing one brings back the style around it. A tag that is unknown,
  // unfinished, without a usable value or closes nothing stays as text, and invalid bytes become
  // U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"a<b>b<I>c</i></B>d", "a*b*_cd"},
      {"<size=30>a<size=\"9\">b</size>c</size>d", "30a9b30cd"},
      {"<color=red>x<color=#00ff0080>y</color>z", "FF0000FFx00FF0080yFF0000FFz"},
      {"<b>a<i>b</b>c</i>d", "*a*_b_cd"},
      {"a</b><u>b<size=x><color=>c<b", "a</b><u>b<size=x><color=>c<b"},
      {"1<2<b>>", "1<2*>"},
      {"\xff<b>\xe4", "\uFFFD*\uFFFD"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read(text), expected);
}

TEST_F(TextGeneratorTest, BreaksLines) {
  // A width of 65 holds five Latin characters (60.2) or three Chinese ones (60). Blanks at the end
  // of a line may stick out, tags take no width, and a word too long for a line is cut. The comma
  // may not start a line, so it takes the character before it along.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"one two  three", {"one ", "two  ", "three"}},
      {"abcde    f", {"abcde    ", "f"}},
      {"abcdefghijkl", {"abcde", "fghij", "kl"}},
      {"a\n\nb\r\n", {"a\n", "\n", "b\r\n", ""}},
      {"东南西北中发白", {"东南西", "北中发", "白"}},
      {"东南西，北", {"东南", "西，北"}},
      {"ab <b>cd</b>ef", {"ab ", "<b>cd</b>ef"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text, {65, 1000}), lines);
  // Even without any room each line takes one character, so the breaking always gets on.
  EXPECT_THAT(LinesOf("ab", {-5, 1000}), ElementsAre("a", "b"));

  // The line-break library cannot take these as they are. A flag is two characters, which stay on one line.
  const auto lines = LinesOf("\U0001F1E8\U0001F1F3\U0001F1E8\U0001F1F3\U0001F1E8\U0001F1F3a\uFFFFb", {30, 1000});
  // Without a break the check below would prove nothing.
  EXPECT_GT(lines.size(), 1);
  for (const std::string& line : lines) {
    EXPECT_EQ(
        std::ranges::count_if(ToUtf32(line), [](char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }) % 2, 0)
        << line;
  }
}

TEST_F(TextGeneratorTest, OverflowModes) {
  // Two lines take 46.6 of the 50, and a third would need 69.8. The first line stays even in a
  // height of 1.
  EXPECT_EQ(LinesOf("one two three", {65, 50}).size(), 2);
  EXPECT_EQ(LinesOf("one two three", {65, 1}).size(), 1);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(LinesOf("one two three", {65, 1}).size(), 3);
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_THAT(LinesOf("one two three\nfour", {65, 1}), ElementsAre("one two three\n", "four"));
}

TEST_F(TextGeneratorTest, AlignsEachLine) {
  const Rect rect{-100, -50, 200, 100};
  // Spacing widens the step between lines but not the last line itself: 2 * 23.28 + 23.28 is the 3
  // * 23.28 expected below.
  settings.lineSpacing = 2;
  for (int place = 0; place != 9; ++place) {
    settings.alignment = static_cast<TextAnchor>(place);
    const TextGenerator generator("abcd\nab", settings, rect);
    const int column = place % 3, row = place / 3;
    const float across = static_cast<float>(column) / 2, down = static_cast<float>(row) / 2;
    EXPECT_NEAR(generator.Characters()[0].cursor.x, -100 + (200 - 48.16f) * across, 0.1f);
    // Character 5 is the "a" of the second line, as the newline is number 4. Each line is aligned
    // by its own width, here 2 * 12.04.
    EXPECT_NEAR(generator.Characters()[5].cursor.x, -100 + (200 - 24.08f) * across, 0.1f);
    EXPECT_NEAR(generator.Characters()[0].cursor.y, 50 - (100 - 3 * 23.28f) * down, 0.1f);
  }

  settings.alignment = TextAnchor::UpperRight;
  settings.alignByGeometry = true;
  // Vertex 1 is the upper right corner of the quad. Placed by its line, the dot would lie far
  // below the top; placed by its shape, it touches the corner.
  const Vector3 corner = MakeGlyphQuads(TextGenerator(".", settings, rect), {}, 1).vertices[1].position;
  EXPECT_LT(glm::distance(Vector2(corner), rect.Max()), 3);
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatFits) {
  settings.bestFit = true;
  // The range in force is 10 to 40, whatever fontSize says. At 25 a line is 29.1 high, and 26
  // would exceed 30. In a width of 50, size 20 takes 48.16 and 21 would take 50.6.
  EXPECT_EQ(TextGenerator("abcd", settings, {0, 0, 500, 500}).FontSize(), 40);
  EXPECT_EQ(TextGenerator("abcd", settings, {0, 0, 500, 30}).FontSize(), 25);
  EXPECT_EQ(TextGenerator("abcd", settings, {0, 0, 50, 30}).FontSize(), 20);
  EXPECT_EQ(TextGenerator("abcd", settings, {0, 0, 5, 5}).FontSize(), 10);
}

TEST_F(TextGeneratorTest, TextFitsItsPreferredSize) {
  const char* text = "AVA <size=37>麻将</size> <b>wins</b>\nagain";
  const float width = TextGenerator::PreferredWidth(text, settings);
  const float height = TextGenerator::PreferredHeight(text, settings, width);
  // The largest size in a line sets its height: 37 in the first and 20 in the second, so 66.3 is
  // rounded up to 67.
  EXPECT_EQ(height, std::ceil(1.164f * (37 + 20)));
  EXPECT_EQ(LinesOf(text, {width, height}).size(), 2);
  // One unit less makes the first line wrap, so the preferred width has nothing to spare.
  EXPECT_GT(TextGenerator::PreferredHeight(text, settings, width - 1), height);
}

TEST_F(TextGeneratorTest, FindsCursorPositions) {
  const TextGenerator generator("ab\ncd", settings, {0, -100, 100, 100});
  EXPECT_EQ(generator.CharacterAt({-50, 50}), 0);
  // A point past the middle of a character, here 6.02, belongs to the position after it. Points
  // outside go to the nearest line, and one right of a line stops before its newline.
  EXPECT_EQ(generator.CharacterAt({7, -5}), 1);
  EXPECT_EQ(generator.CharacterAt({90, -5}), 2);
  EXPECT_EQ(generator.CharacterAt({90, -90}), 5);
  EXPECT_EQ(generator.LineOf(2), 0);
  EXPECT_EQ(generator.LineOf(3), 1);
}

TEST_F(TextGeneratorTest, MakesOneQuadForEveryCharacterAndOneForTheEnd) {
  const TextGenerator generator("a \n<color=red>嗯", settings, {0, 0, 100, 100});
  const std::vector<Vertex> vertices = MakeGlyphQuads(generator, {0, 0, 1, 0.2f}, 2).vertices;
  // The three characters before the tag, its eleven and the last one make 15, and the end adds
  // one. Only "a" at 0 and the Chinese character at 14 have a quad with an area.
  ASSERT_EQ(vertices.size(), 4 * (15 + 1));
  for (size_t i = 0; i != 16; ++i) {
    const Vertex* quad = &vertices[4 * i];
    EXPECT_EQ(quad[0].position != quad[2].position, i == 0 || i == 14) << i;
  }
  const Vertex* quad = &vertices[size_t{4} * 14];
  EXPECT_NEAR(quad[1].position.x - quad[0].position.x, 19, 2);
  EXPECT_NEAR(quad[1].position.y - quad[2].position.y, 19, 2);
  EXPECT_EQ(quad[3].position, Vector3(quad[0].position.x, quad[2].position.y, 0));
  // The tag replaces the blue but keeps the opacity of the colour passed in: 0.2 * 255 = 51.
  EXPECT_EQ(quad->color, (Color32{255, 0, 0, 51}));
}

TEST_F(TextGeneratorTest, SurvivesAbsurdSettingsAndTexts) {
  const float nan = std::nanf("");
  // The length of 11 is given because the text begins with a zero byte, which would otherwise end
  // it.
  const std::string texts[] = {"<size=2000000000>a</size><size=-4>b", std::string("\0\xc0\t\U0010FFFF\U0001F600", 11),
                               std::string(300000, '<')};
  for (const std::string& text : texts) {
    for (const int number : {INT_MIN, INT_MAX}) {
      const TextSettings absurd{.fontStyle = FontStyle{number},
                                .fontSize = number,
                                .lineSpacing = nan,
                                .alignment = TextAnchor{number},
                                .bestFit = number < 0,
                                .bestFitMinSize = INT_MAX,
                                .bestFitMaxSize = number};
      const TextGenerator generator(text, absurd, {0, 0, number < 0 ? nan : 0, nan});
      // Nothing is expected of the looks, only that the generator finishes and still gives four
      // vertices for every entry.
      EXPECT_EQ(MakeGlyphQuads(generator, {}, nan).vertices.size(), generator.Characters().size() * 4);
    }
  }
}

TEST_F(TextGeneratorTest, DamagedFontsAreRefusedOrDrawn) {
  EXPECT_THAT(ErrorOf([&] { OpenBundle("fonts", {{"bad.ttf", "no font"}})->LoadAsset("bad"); }), HasSubstr("damaged"));

  // The generator keeps its default seed, so each run damages the same bytes and a failure can be
  // repeated.
  std::minstd_rand random;
  const std::string whole = ReadFile(kLatinFont);
  int drawn = 0;
  for (int round = 0; round != 20; ++round) {
    std::string bytes = whole;
    for (int i = 0; i != 3000; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    // Refusing a font is a valid outcome. One that loads must then get through layout and quads.
    if (!ErrorOf([&] { settings.font = New<Font>(bytes); }).empty()) continue;
    drawn += !MakeGlyphQuads(TextGenerator("The quick <b>brown fox", settings, {0, 0, 99, 99}), {}, 1).vertices.empty();
  }
  // Makes sure that not every round was refused, or the drawing would go untested.
  EXPECT_GT(drawn, 0);
}

TEST_F(TextGeneratorTest, TextComponentLoadsCopiesAndOutlivesItsFont) {
  Spawn(R"({"name": "Label", "components": [{"type": "Engine.UI.Text", "text": "abcd abcd", "font": {"asset": "mono"},
            "fontSize": 20, "alignment": "MiddleCenter"}]})",
        {{"mono.ttf", ReadFile(kLatinFont)}})
      .Instantiate()
      .SetName("Copy");
  // Nine characters at 12.04 are 108.4, rounded up to 109, and two lines are 46.6, rounded up to
  // 47. At size 10 the text needs 55 and fits on one line. Changing fontSize must renew the
  // measurements without a step.
  LuaRoutine(R"(
    text = Engine.SceneObject.Find("Copy"):GetComponent(Engine.UI.Text)
    equal({text.preferredWidth, text.preferredHeight, text.lineCount}, {109, 47, 2})
    equal(text.alignment, Engine.TextAnchor.MiddleCenter)
    equal({text.font:HasCharacters("ab"), text.font:HasCharacters("a中")}, {true, false})
    text.fontSize = 10
    equal({text.preferredWidth, text.preferredHeight, text.lineCount}, {55, 12, 1})
  )");
  Text& text = *SceneObject::Find("Copy")->GetComponent<Text>();
  // The settings still refer to the destroyed font, so the component has to notice and fall back
  // to the default one.
  text.Settings().font->DestroyNow();
  Step();
  EXPECT_EQ(text.Generator().GetFont(), &Font::Default());
}

}  // namespace
}  // namespace parlour
