/*
 * Runs PreparePictures on small trees in memory and reads the result back as a packed bundle. The
 * wide bitmap fills a row of the atlas by itself, which pushes the drawing to a second row, away
 * from the origin.
 */
#include "packer/pictures.h"

#include "platform/render/sprite.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using Pictures = WorldTest;

TEST_F(Pictures, DrawingsBecomeTheSpritesOfAnAtlas) {
  FileTree sources{{"ui.atlas/top.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                      <rect width="8" height="4" fill="red" opacity="0.5"/></svg>)"},
                   {"ui.atlas/top.svg.json", R"({"border": [1, 2, 3, 4]})"},
                   {"ui.atlas/wide.png", Bitmap(1020, 20).EncodePng()}};
  PreparePictures(sources);
  const auto top = OpenBundle("atlas", sources)->LoadAsset<Sprite>("top");
  EXPECT_EQ(top->Border(), Vector4(1, 2, 3, 4));
  const Vector2 corner = top->GetRect().Min();
  // Row 7 counts from the bottom, so it is the drawing's top row, and half of 255 rounds to an
  // alpha of 128.
  EXPECT_EQ(top->GetTexture()->Pixel(Truncate(corner.x), Truncate(corner.y) + 7), (Color32{255, 0, 0, 128}));

  FileTree broken{{"bad.svg", "<svg"}};
  EXPECT_THAT(ErrorOf([&] { PreparePictures(broken); }), testing::HasSubstr("bad.svg"));
}

}  // namespace
}  // namespace parlour
