/*
 * Follows pictures from encoded bytes to textures, sprites and materials, without a screen. Many
 * tests encode TwoBands and then damage it, put it in a bundle or hand it to threads. Pixels may
 * be decoded long after the header is read, so damage is looked for at different moments: when
 * content loads, when pixels are awaited and when they are read.
 */
#include <thread>

#include "base/bytes.h"
#include "base/digest.h"
#include "platform/assets/unused_assets.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

using testing::HasSubstr;

/// None of this needs a window.
using TextureTest = WorldTest;

/// Red below, and half-transparent blue above.
Bitmap TwoBands() {
  Bitmap picture(32, 32, {255, 0, 0, 255});
  // Rows are stored from the bottom up, so the pixels from 32 * 16 on are the upper band.
  std::fill(picture.pixels.begin() + ptrdiff_t{32} * 16, picture.pixels.end(), Color32{0, 0, 255, 128});
  return picture;
}

TEST_F(TextureTest, PicturesSurviveEncoding) {
  const Bitmap opaque(3, 2, {1, 2, 3, 255});
  for (const Bitmap& picture : {TwoBands(), opaque}) {
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()).pixels, picture.pixels);
  }
  // JPEG loses detail and has no alpha, so colours are compared loosely, far from the border
  // between the bands.
  const Bitmap jpeg = Bitmap::Decode(TwoBands().EncodeJpeg(90));
  EXPECT_THAT(jpeg.At(5, 2), IsColor("red", 6));
  EXPECT_THAT(jpeg.At(5, 29), IsColor("blue", 6));
}

TEST_F(TextureTest, DamagedAndHugePicturesAreRefused) {
  const std::string png = TwoBands().EncodePng();
  const std::string jpeg = TwoBands().EncodeJpeg(75);
  // The first 16 bytes are the signature, the chunk length and the name IHDR; width and height
  // follow, then 5 more header bytes. The checksum covers the chunk from its name at byte 12. It
  // is made anew so that the size, not the checksum, causes the refusal.
  std::string huge = png.substr(0, 16);
  for (int side = 0; side < 2; ++side) AppendNumber<uint32_t>(huge, 900'000, std::endian::big);
  huge += png.substr(24, 5);
  AppendNumber(huge, Crc32(huge.substr(12)), std::endian::big);
  huge += png.substr(33);

  const std::pair<std::string, const char*> cases[] = {{"", "not a PNG or JPEG"},
                                                       {png.substr(0, png.size() - 30), "damaged PNG"},
                                                       {jpeg.substr(0, jpeg.size() - 30), "damaged JPEG"},
                                                       {huge, "cannot be 900000x900000"}};
  for (const auto& [bytes, error] : cases) {
    EXPECT_THAT(ErrorOf([&] { Bitmap::Decode(bytes); }), HasSubstr(error));
  }
  for (const std::string& bytes : {png, jpeg}) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      std::string damaged = bytes;
      // Some damaged bytes may still decode, so the outcome is not compared; decoding has to
      // return or throw.
      damaged[i] ^= 0x41;
      ErrorOf([&] { Bitmap::Decode(damaged); });
    }
  }
}

TEST_F(TextureTest, ScriptsReadAndWritePixels) {
  // A write outside is dropped, while a read outside clamps to the edge: x = 7 reads pixel 1,
  // still blue. At u = 0.25 the sample is at 0.25 * 2 = 0.5, halfway between the pixels. With
  // Repeat, -2 wraps to 0. A failed LoadImage leaves the texture as it was. A width of 2147483647
  // added to x = 2 would overflow an int, and must still be found outside.
  Lua(R"(
    local red, blue = Engine.Color(1, 0, 0, 1), Engine.Color(0, 0, 1, 0)
    local texture = Engine.Texture2D(2, 1)
    texture:SetPixels({red, blue})
    texture:SetPixel(7, 0, red)
    texture:Apply()
    equal(texture:GetPixel(7, 0), blue)
    near(texture:GetPixelBilinear(0.25, 0), {r = 0.5, b = 0.5, a = 0.5})
    texture:GetPixelBilinear(0 / 0, 1 / 0)
    texture.wrapMode = Engine.TextureWrap.Repeat
    equal(texture:GetPixel(-2, 0), red)

    texture:Resize(3, 2)
    equal(texture:GetPixels(1, 0, 1, 2):ToTable(), {blue, Engine.Color(0, 0, 0, 0)})
    local copy = Engine.Texture2D(1, 1, Engine.TextureFormat.Rgb)
    equal({copy:LoadImage("junk"), copy.width}, {false, 1})
    equal({copy:LoadImage(texture:EncodePng()), copy.width, copy:GetPixel(0, 0)}, {true, 3, red})

    raises("each side must be", Engine.Texture2D, 100000, 100000)
    raises("each side must be", texture.Resize, texture, 0, -1)
    raises("no texture format 77", Engine.Texture2D, 1, 1, 77)
    raises("do not lie inside", texture.GetPixels, texture, 2, 0, 2147483647, 1)
    raises("1 colours were given for 6", texture.SetPixels, texture, {red})
    raises("does not lie inside", Engine.Sprite, texture, Engine.Rect(0, 0, 4, 0 / 0))
    raises("nothing to draw on", texture.ReadPixels, texture, Engine.Rect(0, 0, 1, 1))
  )");
}

TEST_F(TextureTest, PicturesAndMaterialsAreImported) {
  const std::string png = TwoBands().EncodePng();
  const auto bundle = OpenBundle("content", {{"plain.jpg", TwoBands().EncodeJpeg(75)},
                                             {"atlas.png", png},
                                             {"atlas.png.json", R"({"filter": "Point", "mipmaps": true, "sprites": [
                                                {"name": "top", "rect": [0, 16, 32, 16], "border": [1, 2, 3, 4]}]})"},
                                             {"glow.shader", "#pragma name Effects/Glow\n#pragma property _Size 3"},
                                             {"lit.asset.json", R"({"type": "Engine.Material",
                                                "shader": {"asset": "glow"}, "floats": {"_Power": 2},
                                                "colors": {"_Color": "red"}, "textures": {"_MainTex": "atlas"}})"}});
  EXPECT_EQ(bundle->LoadAsset<Sprite>("plain")->GetRect(), (Rect{0, 0, 32, 32}));
  const Ref<Sprite> top = bundle->LoadAsset<Sprite>("top");
  EXPECT_EQ(top->UvRect(), (Rect{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(top->Border(), Vector4(1, 2, 3, 4));
  EXPECT_EQ(top->GetTexture()->filterMode, FilterMode::Point);
  EXPECT_TRUE(top->GetTexture()->HasMipmaps());

  const Ref<Material> material = bundle->LoadAsset<Material>("lit");
  EXPECT_EQ(material->shader, Shader::Find("Effects/Glow"));
  // The material does not set _Size, so the value is the shader's default.
  EXPECT_EQ(material->GetFloat("_Size"), 3);
  EXPECT_EQ(material->GetFloat("_Power"), 2);
  EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material->GetTexture("_MainTex"), top->GetTexture());
}

TEST_F(TextureTest, APictureOfABundleIsReadyAtOnceAndItsPixelsWhenNeeded) {
  const std::string png = TwoBands().EncodePng();
  const std::string cut = png.substr(0, png.size() - 30);
  const std::string jpeg = TwoBands().EncodeJpeg(75);
  // Cut 20 bytes from the start of the scan marker, the JPEG keeps the header with its size and
  // loses its pixels.
  const std::string cutJpeg = jpeg.substr(0, jpeg.find("\xFF\xDA") + 20);
  const auto bundle = OpenBundle("content", {{"whole.png", png}, {"awaited.png", cut}, {"read.jpg", cutJpeg}});
  const auto whole = bundle->LoadAsset<Texture2D>("whole");
  EXPECT_EQ(whole->ToBitmap().pixels, TwoBands().pixels);

  // A picture whose header is whole loads, and its damage shows where its pixels are needed.
  const auto awaited = bundle->LoadAsset<Texture2D>("awaited");
  const auto read = bundle->LoadAsset<Texture2D>("read");
  EXPECT_EQ(awaited->Size(), Vector2(32, 32));
  EXPECT_EQ(read->Size(), Vector2(32, 32));
  // AwaitPixels throws the damage to its caller, while Pixel logs it and returns clear. Once
  // thrown, it is not logged by a later read.
  EXPECT_THAT(ErrorOf([&] { awaited->AwaitPixels(); }), HasSubstr("damaged PNG"));
  EXPECT_EQ(read->Pixel(0, 0), (Color32{0, 0, 0, 0}));
  EXPECT_THAT(log.TakeProblems(),
              testing::ElementsAre(HasSubstr("the picture \"read\" cannot be shown: damaged JPEG")));
  EXPECT_EQ(awaited->Pixel(31, 31), (Color32{0, 0, 0, 0}));
  EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
}

TEST_F(TextureTest, EveryoneWhoTakesAPicturesPixelsGetsThemAll) {
  const PendingPicture picture(TwoBands().EncodePng());
  std::vector<std::vector<uint8_t>> taken(4);
  {
    std::vector<std::jthread> takers;
    // Each thread has its own copy, on which TakePixels is called, and its own element of taken.
    // The jthreads join at the end of the block, before taken is read.
    for (auto& pixels : taken) takers.emplace_back([&, copy = picture]() mutable { pixels = copy.TakePixels(); });
  }
  for (const auto& pixels : taken) EXPECT_EQ(pixels.size(), size_t{32 * 32 * 4});
  EXPECT_EQ(std::memcmp(taken[0].data(), TwoBands().pixels.data(), taken[0].size()), 0);
}

TEST_F(TextureTest, MistakesInContentAreNamed) {
  const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
      {{{"a.png", TwoBands().EncodePng()}, {"a.png.json", R"({"sprites": [{"name": "b", "border": [20, 0, 20, 0]}]})"}},
       "a.png: sprite \"b\": the border does not fit"},
      {{{"a.png", TwoBands().EncodePng().substr(0, 20)}}, "a.png: damaged PNG"},
      {{{"a.shader", "\n#pragma blend thick"}}, "a.shader: line 2: \"thick\""},
      {{{"a.asset.json", R"({"type": "Engine.Material", "shaderName": "Gone"})"}}, "no shader \"Gone\""},
      {{{"a.asset.json", R"({"type": "Engine.Mesh", "triangles": [0, 1, 2]})"}}, "triangles"}};
  for (const auto& [files, error] : cases) {
    EXPECT_THAT(ErrorOf([&] { OpenBundle("bad", files)->LoadAllAssets(); }), HasSubstr(error));
  }
}

TEST_F(TextureTest, AShaderOfTheResourcesIsFoundByItsName) {
  const auto resources =
      OpenBundle("resources", {{"card.asset.json", R"({"type": "Engine.Material", "shaderName": "A/B"})"},
                               {"shaders/card.shader", "#pragma name A/B"}});
  EXPECT_EQ(resources->LoadAsset<Material>("card")->shader->Name(), "A/B");
  EXPECT_EQ(Shader::Find("A/C"), nullptr);
}

TEST_F(TextureTest, AnUnusedPictureIsUnloaded) {
  const auto bundle = OpenBundle("content", {{"a.png", TwoBands().EncodePng()}});
  Ref<Sprite> sprite = bundle->LoadAsset<Sprite>("a");
  const auto sweep = [&] {
    UnloadUnusedAssets();
    Step(2);
    return bundle->LoadAsset<Sprite>("a")->GetTexture()->filterMode;
  };
  // Point marks this loaded texture, since a fresh import has Bilinear. The sprite held here keeps
  // its texture through a sweep; once it is let go, the next load makes a new one without the
  // mark.
  sprite->GetTexture()->filterMode = FilterMode::Point;
  EXPECT_EQ(sweep(), FilterMode::Point);
  sprite = nullptr;
  EXPECT_EQ(sweep(), FilterMode::Bilinear);
}

}  // namespace
}  // namespace parlour
