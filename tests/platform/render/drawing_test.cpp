/*
 * Draws small scenes on a 100x100 screen and compares single pixels with the colours they should
 * have. The fixture adds a camera; the tests add squares, change a camera, material or setting,
 * and look again, so the order of changes and looks matters. Pixels count from the lower left, and
 * with the camera as it is set up a world coordinate is its pixel less 50. One test drives Painter
 * directly on a render texture, and some go through Lua.
 */
#include "base/files.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "support/log_capture.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The camera stands at z = -10 and sees from (-50, -50) to (50, 50), a pixel to a unit.
class DrawingTest : public ScreenTest {
 protected:
  DrawingTest() : ScreenTest(100, 100) {}

  static Camera& AddCamera() {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 50;
    camera.GetTransform().SetPosition({0, 0, -10});
    return camera;
  }

  /// 40 units a side.
  static MeshRenderer& AddSquare(std::string_view color, Vector3 position, const char* shader = Shader::kMesh) {
    const auto mesh = New<Mesh>();
    // Seen from the camera the corners run clockwise, which makes that side the front. Turned by
    // 180 degrees about y, the square is not drawn.
    mesh->SetVertices({{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}, {20, -20, 0}});
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    SceneObject& object = SceneObject::Create("Square");
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshHolder>().mesh = mesh;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMaterial(New<Material>(*Shader::Find(shader)));
    renderer.GetMaterial()->SetColor(Material::kMainColor, HtmlColor(color));
    return renderer;
  }

  // The initializer runs after ScreenTest is constructed and before the test body, so a test
  // starts with a working camera.
  Camera& camera = AddCamera();
};

TEST_F(DrawingTest, CamerasConvertPoints) {
  // At first x = 10 gives pixel 50 + 10 = 60, and z is the distance from the camera, 5 - (-10) =
  // 15. Later the camera looks along +x through the upper right quarter of the screen. The point
  // is then 10 ahead, 10 to the right and 5 up, and at 90 degrees the view reaches 10 to each side
  // there: x lands on the right edge, y at 50 + 0.75 * 50 = 87.5.
  Lua(R"(
    local V = Engine.Vector3
    local camera = Engine.Camera.main
    near(camera:WorldToScreen(V(10, -20, 5)), {x = 60, y = 30, z = 15})
    near(camera:ScreenToWorld(V(60, 30, 0)), {x = 10, y = -20, z = -10})
    camera:ScaleProjection(V(-1, 1, 1))
    near(camera:ScreenToWorld(V(60, 30, 15)), {x = -10, y = -20, z = 5})
    near(camera.projection[0], -0.02)
    camera:ResetProjection()

    camera.orthographic, camera.fieldOfView = false, 90
    camera.transform.eulerAngles = V(0, 90, 0)
    camera.rect = Engine.Rect(0.5, 0.5, 0.5, 0.5)
    near(camera:WorldToScreen(V(10, 5, -20)), {x = 100, y = 87.5, z = 10})
    near(camera:ScreenToWorld(V(100, 87.5, 10)), {x = 10, y = 5, z = -20})
    local origin, direction = camera:RayThrough(Engine.Vector2(75, 100))
    near(origin, {x = 0.3, y = 0.3, z = -10})
    near(direction, {x = math.sqrt(0.5), y = math.sqrt(0.5), z = 0})
    raises("16 numbers", function() camera.projection = {1} end)
  )");
}

TEST_F(DrawingTest, MeshesHideEachOtherByDepthAndShowTheirFront) {
  // Red covers x from -30 to 10 and lime from -10 to 30, so both lie under pixel 50. Red wins by
  // being nearer, although lime has the higher sortingOrder.
  MeshRenderer& near = AddSquare("red", {-10, 0, 0});
  AddSquare("lime", {10, 0, 10}).sortingOrder = 1;
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  EXPECT_THAT(PixelAt(75, 50), IsColor("lime"));

  // Pixel 75 now shows x = -25. Mirroring also reverses the winding on the screen, and the front
  // must still be the side that shows.
  camera.ScaleProjection({-1, 1, 1});
  EXPECT_THAT(PixelAt(75, 50), IsColor("red"));
  camera.ResetProjection();
  near.GetTransform().SetEulerAngles({0, 180, 0});
  EXPECT_THAT(PixelAt(50, 50), IsColor("lime"));

  camera.orthographic = false;
  camera.fieldOfView = 90;
  // Lime is now centred and 100 units away, where half the view is 100 units. Its half side takes
  // 20 / 100 * 50 = 10 pixels, so it ends at pixel 60.
  camera.GetTransform().SetPosition({10, 0, -90});
  EXPECT_THAT(PixelAt(58, 50), IsColor("lime"));
  EXPECT_THAT(PixelAt(62, 50), IsColor("black"));
}

TEST_F(DrawingTest, LayerGoesBeforeOrderAndOrderBeforeDistance) {
  LogCapture log;
  SortingLayers::SetNames({"Low", "High"});
  MeshRenderer& red = AddSquare("red", {0, 0, 0}, Shader::kGraphic);
  MeshRenderer& blue = AddSquare("blue", {0, 0, 5}, Shader::kGraphic);
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  blue.sortingOrder = 1;
  EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
  red.sortingLayerName = "Low";
  // An unknown layer sorts below Low, so blue loses in spite of its higher order.
  blue.sortingLayerName = "Unknown";
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  // It would otherwise be drawn under the others without a word, frame after frame.
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  EXPECT_THAT(log.TakeMessages(), testing::ElementsAre(testing::HasSubstr("\"Unknown\" is not in the build setting")));
  // The names are set through a static call, not on the fixture, so the test clears them itself.
  SortingLayers::SetNames({});
}

TEST_F(DrawingTest, CamerasStackWithTheirOwnLayersAndViewports) {
  camera.backgroundColor = {0, 0, 1, 1};
  camera.cullingMask = 1;
  AddSquare("red", {0, 0, 0});
  AddSquare("lime", {0, 0, 50}).Owner().SetLayer(5);
  Camera& second = AddCamera();
  second.depth = 1;
  second.cullingMask = 1 << 5;
  second.clearFlags = CameraClearFlags::Nothing;
  // With nothing cleared, the depth left by the first camera still holds, and red at z = 0 hides
  // lime at z = 50. Clearing the depth alone then keeps the first picture and lets lime be drawn
  // over it.
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  second.clearFlags = CameraClearFlags::Depth;
  EXPECT_THAT(PixelAt(50, 50), IsColor("lime"));
  second.clearFlags = CameraClearFlags::Color;
  // The viewport is 20 pixels wide for the same 100 units, so lime shrinks to pixels 6 to 14.
  // Pixel 1 shows the second camera's background, and pixel 25 that of the first, since red begins
  // at 30.
  second.rect = {0, 0, 0.2f, 0.2f};
  EXPECT_THAT((std::array{PixelAt(1, 1), PixelAt(10, 10), PixelAt(25, 25), PixelAt(50, 50)}),
              ElementsAre(IsColor("black"), IsColor("lime"), IsColor("blue"), IsColor("red")));
}

// The clear of depth waits for the first draw that tests depth. Here that draw comes inside two clips: one narrows the
// box that is drawn in, the other is in the stencil.
TEST_F(DrawingTest, ADepthClearThatWaitsClearsAllThatItWasAskedToAndKeepsTheClips) {
  const auto target = New<RenderTexture>(100, 100, 24);
  camera.targetTexture = target;
  // Spans from left to x = 50 over the full height: -50 fills the target, 0 its right half.
  const auto quad = [](float left, float z) {
    auto mesh = std::make_unique<GpuMesh>();
    const Vertex corners[] = {{.position = {left, -50, z}},
                              {.position = {left, 50, z}},
                              {.position = {50, 50, z}},
                              {.position = {50, -50, z}}};
    const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
    mesh->Upload(corners, indices);
    return mesh;
  };
  const auto near = quad(-50, 0);
  const auto far = quad(-50, 5);
  const auto right = quad(0, 0);
  const auto painted = [&](std::string_view color) {
    const auto material = New<Material>(*Shader::Find(Shader::kMesh));
    material->SetColor(Material::kMainColor, HtmlColor(color));
    return material;
  };
  {
    // Leaves the depth of the near quad all over the target. The block ends this painter before
    // the next one starts on the same camera.
    Painter painter(camera);
    painter.ClearDepth();
    painter.Draw(*near, {0, 6}, *painted("red"));
  }
  Painter painter(camera);
  painter.Clear(Color::Black());
  painter.ClearDepth();
  painter.PushRectClip({Vector3(0, -50, 0), Vector3(0, 50, 0), Vector3(50, 50, 0), Vector3(50, -50, 0)}, *right,
                       {0, 6});
  painter.PushShapeClip(*right, {0, 6}, nullptr);
  // The waiting clear happens in this draw. Were it held to the clips, the left half would keep
  // the old depth of z = 0.
  painter.Draw(*near, {0, 6}, *painted("red"));
  painter.PopClip();
  painter.PopClip();
  // Far lies behind the old depth, so lime at pixel 25 shows that the left half was cleared too.
  // At pixel 75 the red just drawn is nearer and stays.
  painter.Draw(*far, {0, 6}, *painted("lime"));
  const Bitmap pixels = painter.Read({0, 0, 100, 100});
  EXPECT_THAT((std::array{pixels.At(25, 50), pixels.At(75, 50)}), ElementsAre(IsColor("lime"), IsColor("red")));
}

TEST_F(DrawingTest, ScriptsCaptureTheScreenAndRenderTextures) {
  AddSquare("red", {-30, -30, 0});
  // ReadPixels writes from (1, 1) of a 2x2 texture, so of the 5x5 rectangle just the pixel at (x,
  // y) fits. A background changed at the end of a frame is too late for that frame's picture. Red
  // ends at pixel 40 on the screen, at 4 in the 10x10 target and at 8 once that is stretched to
  // 20x20, where the Point filter keeps the edge sharp.
  LuaRoutine(R"(
    local red, blue, clear = Engine.Color(1, 0, 0, 1), Engine.Color(0, 0, 1, 1), Engine.Color(0, 0, 0, 0)
    local function read(x, y)
      local texture = Engine.Texture2D(2, 2)
      texture:ReadPixels(Engine.Rect(x, y, 5, 5), 1, 1)
      return texture:GetPixel(1, 1)
    end
    local camera = Engine.Camera.main
    camera.backgroundColor = blue
    equal({read(39, 39), read(40, 40)}, {red, blue})
    Routine.WaitEndOfFrame()
    camera.backgroundColor = red
    equal(read(40, 40), blue)
    Routine.WaitFrames(1)
    equal(read(40, 40), red)
    camera.backgroundColor = blue

    local target = Engine.RenderTexture(10, 10)
    camera.targetTexture = target
    camera:Render()
    camera.targetTexture = nil
    Engine.RenderTexture.active = target
    equal({read(3, 3), read(4, 4), read(10, 0), read(-1e30, 0 / 0)}, {red, blue, clear, clear})

    local larger = Engine.RenderTexture(20, 20)
    target.filterMode = Engine.FilterMode.Point
    larger:DrawTexture(target)
    Engine.RenderTexture.active = larger
    equal({read(7, 7), read(8, 8)}, {red, blue})
    larger:Release()
    equal(read(7, 7), clear)
    Engine.RenderTexture.active = nil
    raises("each side must be", Engine.RenderTexture, 1000000, 1)
  )");

  const ScratchFolder folder;
  RenderSystem::SaveScreen(folder / "screen.png");
  EXPECT_EQ(Bitmap::Decode(ReadFile(folder / "screen.png")).pixels, Screenshot().pixels);
}

TEST_F(DrawingTest, ATextureShowsItsChangesAndGrows) {
  const auto texture = New<Texture2D>(3, 3, TextureFormat::Alpha);
  texture->filterMode = FilterMode::Point;
  AddSquare("red", {0, 0, 0}).GetMaterial()->SetTexture(Material::kMainTexture, texture.Get());
  EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
  // The rectangle starts at texel (1, 1) and is 1 wide and 2 high: 255 goes to the middle and 128
  // above it. A texel covers 40 / 3 = 13.3 pixels from pixel 30 on, so pixel 65 falls in texel 2.
  texture->SetBytes({1, 1, 1, 2}, std::array<uint8_t, 2>{255, 128});
  EXPECT_THAT((std::array{PixelAt(50, 50), PixelAt(50, 65), PixelAt(65, 50)}),
              ElementsAre(IsColor("red"), IsColor("#800000"), IsColor("black")));
  // Old texels keep their indices and new ones are zero. A texel is now 5 pixels, so pixel 37
  // shows texel 1 and pixel 50 the empty texel 4.
  texture->Resize(8, 8);
  EXPECT_THAT((std::array{PixelAt(37, 37), PixelAt(50, 50)}), ElementsAre(IsColor("red"), IsColor("black")));
}

TEST_F(DrawingTest, APictureDrawnKeepsItsPixelsAndItsChanges) {
  Bitmap picture(3, 3, {0, 0, 255, 255});
  picture.At(1, 1) = {255, 0, 0, 255};
  const auto texture = New<Texture2D>(PendingPicture(picture.EncodePng()));
  texture->filterMode = FilterMode::Point;
  MeshRenderer& square = AddSquare("white", {0, 0, 0});
  square.GetMaterial()->SetTexture(Material::kMainTexture, texture.Get());
  EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
  EXPECT_EQ(texture->ToBitmap().pixels, picture.pixels);

  // A change drawn and read again is kept, and the rest is still the picture.
  texture->SetPixel(1, 1, {0, 255, 0, 255});
  EXPECT_THAT(PixelAt(50, 50), IsColor("lime"));
  texture->Resize(4, 4);
  EXPECT_THAT(PixelAt(35, 35), IsColor("blue"));
  EXPECT_EQ(texture->Pixel(1, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(texture->Pixel(0, 0), (Color32{0, 0, 255, 255}));

  // A damaged picture is reported once, however often it is drawn and read.
  const std::string png = picture.EncodePng();
  // The cut takes the end of the data and leaves the header, so the texture can still be made.
  const auto damaged = New<Texture2D>(PendingPicture(png.substr(0, png.size() - 20)));
  square.GetMaterial()->SetTexture(Material::kMainTexture, damaged.Get());
  EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
  EXPECT_EQ(damaged->Pixel(1, 1), (Color32{0, 0, 0, 0}));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("damaged PNG")));
}

TEST_F(DrawingTest, SettingsChangeThePicture) {
  Bitmap stripes(2, 2, {255, 255, 255, 255});
  stripes.At(0, 0) = stripes.At(0, 1) = {0, 0, 0, 255};
  // The left column is black and the right one white. Pixel 68 is at 38 / 40 of the width, well
  // inside the white.
  AddSquare("white", {0, 0, 0}).GetMaterial()->SetTexture(Material::kMainTexture, New<Texture2D>(stripes, true).Get());
  // Settings stay from step to step, so the order counts. A mipmap limit of 9 leaves the smallest
  // level, the mean of black and white. With fogEnd at 20 and the square 10 away, half of the
  // white turns to blue.
  const std::pair<const char*, const char*> steps[] = {
      {"", "white"},
      {"Engine.QualitySettings.mipmapLimit = 9", "#808080"},
      {"Engine.QualitySettings.mipmapLimit = 0 S.ambientLight = Engine.ColorUtility.ParseHtml('#ff0')", "yellow"},
      {"S.ambientLight = Engine.Color(1, 1, 1) S.fog, S.fogEnd, S.fogColor = true, 20, Engine.Color(0, 0, 1)",
       "#8080ff"},
      {"S.fog = false", "white"}};
  for (const auto& [change, color] : steps) {
    Lua(fmt::format("local S = Engine.RenderSettings {}", change));
    EXPECT_THAT(PixelAt(68, 50), IsColor(color)) << change;
  }
}

TEST_F(DrawingTest, AShaderReadsItsMaterialAndABrokenOneIsReportedOnce) {
  const std::string source = R"(
    #pragma property _Blue 1
    uniform float _Blue;
    uniform sampler2D _MainTex, _SecTex;
    #ifdef VERTEX
    void main() { gl_Position = uTransform * aPosition; }
    #else
    void main() { fragment = vec4(texture(_MainTex, vec2(0)).r, texture(_SecTex, vec2(0)).g, _Blue, 1); }
    #endif)";
  MeshRenderer& renderer = AddSquare("white", {0, 0, 0});
  const auto shared = New<Material>(*New<Shader>(source));
  renderer.SetMaterial(shared);
  // A sampler without a texture reads as white, so red and green are 1, and _Blue has its default
  // of 1.
  EXPECT_THAT(PixelAt(50, 50), IsColor("white"));
  // OwnMaterial gives the renderer a copy to change, so shared keeps its 1. The new texture is
  // zero, which takes the green away.
  renderer.OwnMaterial()->SetFloat("_Blue", 0.5f);
  renderer.OwnMaterial()->SetTexture("_SecTex", New<Texture2D>(1, 1).Get());
  EXPECT_THAT(PixelAt(50, 50), IsColor("#ff0080"));
  EXPECT_EQ(shared->GetFloat("_Blue"), 1);

  renderer.GetMaterial()->shader = New<Shader>(source + "\nnonsense");
  Step(2);
  EXPECT_THAT(PixelAt(50, 50), IsColor("#ff00ff"));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("does not compile: 0:10")));
}

TEST_F(DrawingTest, AbsurdValuesDoNoHarm) {
  MeshRenderer& renderer = AddSquare("red", {0, 0, 0});
  // The triangles still name a fourth corner. The triangle 0 1 2, above the diagonal, is drawn;
  // the one that needs corner 3 is left out.
  renderer.GetComponent<MeshHolder>()->mesh->SetVertices({{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}});
  renderer.GetMaterial()->shader->DestroyNow();
  AddSquare("blue", Vector3(NAN));
  for (const float value : {0.0f, -1.0f, NAN, INFINITY}) {
    Camera& odd = AddCamera();
    odd.depth = odd.orthographicSize = odd.nearPlane = odd.farPlane = odd.rect.width = value;
    odd.orthographic = value != 0;
    odd.clearFlags = static_cast<CameraClearFlags>(99);
    odd.ScreenToWorld({1, 1, 1});
  }
  // A higher depth draws later, so this camera comes after the odd ones at 0 and -1.
  camera.depth = 1;
  EXPECT_THAT((std::array{PixelAt(35, 65), PixelAt(65, 35)}), ElementsAre(IsColor("red"), IsColor("black")));
}

}  // namespace
}  // namespace parlour
