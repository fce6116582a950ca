/*
 * Draws canvases on a screen of 100 by 100 pixels and compares single pixels, along with the
 * graphics found under a point. AddImage and Paint build the scene, Expect reads the picture, and
 * NamesAt asks GraphicsAt, so drawing and hit testing are held to the same layout. Coordinates
 * start at the lower left in both. Most tests change one scene step by step, so each expectation
 * depends on the changes before it. The last tests count rebuilt meshes and draw calls, and let
 * graphics misbehave during a rebuild.
 */
#include "platform/gui/canvas.h"

#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic_hits.h"
#include "platform/gui/image.h"
#include "platform/gui/mask.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/raw_image.h"
#include "platform/gui/rebuild_queue.h"
#include "platform/gui/screen_points.h"
#include "platform/render/painter.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CanvasTest : public ScreenTest {
 protected:
  struct Spot {
    int x, y;
    const char* color;
  };

  // The member canvas exists before this body runs, so it is already fitted to the screen when a
  // test adds its first image.
  CanvasTest() : ScreenTest(100, 100) { Canvas::FitOverlays(); }

  /// An image named after its colour, placed from the lower left corner of its parent.
  static Image& AddImage(const Component& parent, const char* color, Rect place) {
    Image& image = SceneObject::Create(color, &parent.GetTransform()).AddComponent<Image>();
    image.SetColor(HtmlColor(color));
    RectTransform& rect = image.GetRectTransform();
    // With both anchors in the parent's corner, the position counts from there to the image's
    // centre. For {10, 10, 40, 40} that is (30, 30), which covers pixels 10 to 49 each way.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta(place.Size());
    rect.SetAnchoredPosition(place.Center());
    return image;
  }

  /// A pixel for each letter, in rows from the top: red, green, blue, white, or none for a dot.
  static Ref<Sprite> Paint(std::vector<std::string_view> rows, Vector4 border = Vector4(0)) {
    const std::map<char, const char*> colors{
        {'r', "red"}, {'g', "lime"}, {'b', "blue"}, {'w', "white"}, {'.', "#0000"}};
    Bitmap picture(rows[0].size(), rows.size());
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Row 0 of a bitmap is the bottom one, so the rows are read from the last to the first.
        // They must all be as long as the first, and a letter missing from the map makes at()
        // throw.
        picture.At(x, y) = Color32::From(HtmlColor(colors.at(rows.rbegin()[y][x])));
      }
    }
    const auto texture = New<Texture2D>(picture);
    // Keeps the edges between texels hard, so that a pixel shows one exact colour.
    texture->filterMode = FilterMode::Point;
    return New<Sprite>(*texture, Rect::Between({0, 0}, texture->Size()), Vector2(0.5f), 10, border);
  }

  // One screenshot serves all the spots. The default argument is evaluated where Expect is called,
  // so a failure names the line in the test and not the one here.
  void Expect(std::initializer_list<Spot> spots, int line = __builtin_LINE()) {
    const Bitmap screen = Screenshot();
    for (const auto& [x, y, color] : spots) {
      EXPECT_THAT(screen.At(x, y), IsColor(color)) << "at " << x << ", " << y << ", line " << line;
    }
  }

  // Lists the topmost graphic first. The names are colours because AddImage names its objects that
  // way.
  static std::vector<std::string> NamesAt(float x, float y) {
    std::vector<std::string> names;
    for (const GraphicHit& hit : GraphicsAt({x, y})) names.push_back(hit.graphic->Name());
    return names;
  }

  Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
};

TEST_F(CanvasTest, DrawsAndHitsInHierarchyOrderUnlessACanvasOverridesIt) {
  Image& red = AddImage(canvas, "red", {10, 10, 40, 40});
  Image& child = AddImage(red, "lime", {10, 10, 40, 40});
  Image& blue = AddImage(canvas, "blue", {30, 30, 40, 40});
  Expect({{9, 10, "black"}, {10, 10, "red"}, {25, 25, "lime"}, {35, 35, "blue"}, {69, 69, "blue"}, {70, 69, "black"}});
  EXPECT_THAT(NamesAt(35, 35), ElementsAre("blue", "lime", "red"));

  Canvas& inner = child.Owner().AddComponent<Canvas>();
  // The order has no effect until the canvas overrides sorting, so blue stays on top at first.
  inner.sortingOrder = 1;
  Expect({{35, 35, "blue"}});
  inner.SetOverrideSorting(true);
  Expect({{35, 35, "lime"}});
  // Blue now comes before red among the siblings, while lime keeps its place on top through its
  // own canvas.
  blue.GetTransform().MoveToFirst();
  EXPECT_THAT(NamesAt(35, 35), ElementsAre("lime", "red", "blue"));
  EXPECT_EQ(GraphicsAt({35, 35})[0].canvas, &inner);

  // A disabled canvas hides the graphics on it. Red is then drawn on top but is no raycast target,
  // so the pointer reaches the blue image beneath.
  inner.SetEnabled(false);
  red.raycastTarget = false;
  Expect({{35, 35, "red"}});
  EXPECT_THAT(NamesAt(35, 35), ElementsAre("blue"));
  inner.SetEnabled(true);
  // Takes the nested canvas with it, although that one is enabled and sorts itself.
  canvas.SetEnabled(false);
  Expect({{35, 35, "black"}});
  EXPECT_THAT(NamesAt(35, 35), IsEmpty());
}

TEST_F(CanvasTest, ThePictureFollowsEveryChange) {
  Image& image = AddImage(canvas, "white", {0, 0, 20, 20});
  const auto yellow = New<Material>();
  yellow->SetColor(Material::kMainColor, {1, 1, 0, 1});
  // Each step keeps the changes of those before it. Moved by 50 the image covers x from 50 to 69,
  // at width 40 it covers 40 to 79 around the same centre, and the scale factor of 0.5 brings that
  // to 20 to 39, so x = 21 is inside.
  const std::pair<std::function<void()>, Spot> steps[] = {
      {[] {}, {10, 10, "white"}},
      {[&] {
         image.GetTransform().Translate({50, 0, 0});
       },
       {60, 10, "white"}},
      {[&] {
         image.GetRectTransform().SetSizeDelta({40, 40});
       },
       {78, 10, "white"}},
      {[&] { canvas.SetScaleFactor(0.5f); }, {21, 14, "white"}},
      {[&] { image.SetMaterial(yellow); }, {30, 5, "yellow"}},
      {[&] {
         // The tint multiplies the material's colour: (1, 1, 0) times (0, 1, 1) leaves (0, 1, 0).
         image.SetTint({0, 1, 1, 1});
       },
       {30, 5, "lime"}},
      {[&] { image.SetEnabled(false); }, {30, 5, "black"}},
      {[&] {
         // The grey halves that green to #008000. The red sprite then multiplies it to black, and
         // the green override brings it back, even with the material destroyed in the same step.
         image.SetColor({0.5f, 0.5f, 0.5f, 1}), image.SetEnabled(true);
       },
       {30, 5, "#008000"}},
      {[&] { image.SetSprite(Paint({"r"})); }, {30, 5, "black"}},
      {[&] { image.SetOverrideSprite(Paint({"g"})), yellow->DestroyNow(); }, {30, 5, "#008000"}},
      {[&] { image.DestroyNow(); }, {30, 5, "black"}}};
  for (const auto& [change, spot] : steps) {
    change();
    Expect({spot});
  }
}

TEST_F(CanvasTest, GroupsFadeAndLetPointersThrough) {
  Image& outer = AddImage(canvas, "red", {0, 0, 20, 20});
  Image& inner = AddImage(outer, "lime", {40, 0, 20, 20});
  inner.Owner().AddComponent<Canvas>().SetOverrideSorting(true);
  CanvasGroup& outerGroup = outer.Owner().AddComponent<CanvasGroup>();
  // Lets the canvas settle first, so the groups have to update graphics that were already built.
  Step();
  outerGroup.SetAlpha(0.5f);
  outerGroup.SetBlocksRaycasts(false);
  // The inner image has its own overriding canvas and still fades with the group of its parent.
  Expect({{10, 10, "#800000"}, {50, 10, "#008000"}});
  CanvasGroup& innerGroup = inner.Owner().AddComponent<CanvasGroup>();
  innerGroup.SetAlpha(0.5f);
  // Alphas multiply: 0.5 times 0.5 is 0.25, or hex 40. Letting pointers through is inherited too,
  // although the inner group itself does not ask for it.
  Expect({{50, 10, "#004000"}});
  EXPECT_THAT(NamesAt(50, 10), IsEmpty());
  // From here the inner group stands alone, so an outer alpha of 0 leaves it at 0.5 and pointers
  // find it again.
  innerGroup.SetIgnoreParentGroups(true);
  outerGroup.SetAlpha(0);
  Expect({{10, 10, "black"}, {50, 10, "#008000"}});
  EXPECT_THAT(NamesAt(50, 10), ElementsAre("lime"));
}

TEST_F(CanvasTest, RectanglesClipUprightOrTurned) {
  Image& outer = AddImage(canvas, "blue", {20, 20, 60, 60});
  outer.Owner().AddComponent<RectMask>();
  Image& inner = AddImage(outer, "#0000", {30, -100, 100, 300});
  inner.Owner().AddComponent<RectMask>();
  // Only the picture is switched off; the RectMask beside it goes on clipping. Inner starts at 20
  // + 30 = 50, so red shows where both masks overlap, x from 50 to 79.
  inner.SetEnabled(false);
  Image& red = AddImage(inner, "red", {-200, -200, 600, 600});
  // Comes after the masked images, to show that clipping ends with them.
  AddImage(canvas, "lime", {0, 0, 5, 5});
  Expect({{49, 50, "blue"}, {50, 50, "red"}, {79, 79, "red"}, {80, 79, "black"}, {79, 80, "black"}, {2, 2, "lime"}});
  EXPECT_THAT(NamesAt(40, 50), ElementsAre("blue"));
  EXPECT_THAT(NamesAt(90, 50), IsEmpty());

  outer.GetTransform().SetEulerAngles({0, 0, 45});
  // The turned square reaches about 42 pixels from the centre along the axes but just 30 along the
  // diagonals. So (88, 50) is inside and (78, 78), about 40 away, is not, though it lies within
  // the square's upright bounds.
  Expect({{78, 78, "black"}, {88, 50, "red"}, {50, 88, "red"}, {12, 50, "blue"}, {2, 2, "lime"}});
  // Growing around its centre, inner now spans the whole of outer, and the blue part turns red.
  inner.GetRectTransform().SetSizeDelta({200, 300});
  Expect({{12, 50, "red"}});
  red.SetMaskable(false);
  Expect({{78, 78, "red"}});
  EXPECT_THAT(NamesAt(78, 78), ElementsAre("red"));
}

TEST_F(CanvasTest, ShapesClipNestedAndSideBySide) {
  Image& outer = AddImage(canvas, "white", {0, 0, 100, 100});
  outer.SetSprite(Paint({"w.", "ww"}));
  Mask& mask = outer.Owner().AddComponent<Mask>();
  // Fully transparent, yet its sprite still gives the mask its shape.
  Image& inner = AddImage(outer, "#00000000", {0, 0, 100, 100});
  inner.SetSprite(Paint({"ww", ".w"}));
  inner.Owner().AddComponent<Mask>();
  AddImage(inner, "red", {0, 0, 100, 100});
  // These strips follow inner under outer, so they are cut by outer's shape alone. The lime at
  // (25, 5), where inner has its hole, shows that inner's mask has ended by then.
  AddImage(outer, "lime", {0, 90, 100, 10});
  AddImage(outer, "lime", {0, 0, 100, 10});
  // Lies within the missing quarter of outer, so the blue pixel shows that outer's mask does not
  // reach a sibling.
  Image& beside = AddImage(canvas, "white", {60, 60, 10, 10});
  beside.Owner().AddComponent<Mask>();
  AddImage(beside, "blue", {-100, -100, 300, 300});
  Expect({{25, 25, "white"}, {25, 75, "red"}, {75, 25, "red"}, {75, 75, "black"}, {65, 65, "blue"}});
  Expect({{25, 95, "lime"}, {75, 95, "black"}, {25, 5, "lime"}});
  // Hides the white picture but keeps its shape as the mask.
  mask.SetShowGraphic(false);
  Expect({{25, 25, "black"}, {25, 75, "red"}});
  // With inner's shape as the one left, the upper right quarter opens up.
  mask.SetEnabled(false);
  Expect({{75, 75, "red"}});
}

TEST_F(CanvasTest, SlicesKeepTheirBorders) {
  Image& image = AddImage(canvas, "white", {0, 0, 100, 80});
  // A texel is 10 units wide here, and the borders run left, bottom, right, top. On 100 by 80 the
  // centre therefore spans x from 10 to 79 and y from 10 to 59, with fixed strips around it.
  image.SetSprite(Paint({"rgbb", "rgbb", "gwgg", "bgrr"}, {1, 1, 2, 2}));
  image.SetKind(Image::Kind::Sliced);
  Expect({{9, 9, "blue"}, {10, 9, "lime"}, {10, 10, "white"}, {79, 59, "white"}, {80, 60, "blue"}, {80, 9, "red"}});
  image.SetFillCenter(false);
  Expect({{50, 30, "black"}, {5, 30, "lime"}});
  // The borders need 10 + 20 = 30 but have 15, so they shrink by half: the left one runs from 42.5
  // to 47.5 and the right one to 57.5. The preferred size stays at the full 30.
  image.GetRectTransform().SetSizeDelta({15, 80});
  Expect({{46, 5, "blue"}, {48, 5, "red"}, {56, 5, "red"}, {58, 5, "black"}});
  EXPECT_EQ(image.Measure(0).preferred, 30);
}

// Where texels lie one to one on whole pixels the canvas samples the nearest, which must not show anywhere else.
TEST_F(CanvasTest, SmoothPicturesBlendUnlessEachTexelCoversOnePixel) {
  const Ref<Sprite> sprite = Paint({"rb"});
  sprite->GetTexture()->filterMode = FilterMode::Bilinear;
  Bitmap stripes(4, 1, {255, 0, 0, 255});
  stripes.At(2, 0) = stripes.At(3, 0) = {0, 0, 255, 255};
  const auto mipmapped = New<Texture2D>(stripes, true);

  AddImage(canvas, "white", {10, 10, 2, 1}).SetSprite(sprite);
  // Half a pixel off the grid, the centre of pixel 21 falls right between red and blue and gets an
  // even mix.
  AddImage(canvas, "white", {20.5f, 10, 2, 1}).SetSprite(sprite);
  // Two texels over four pixels: the centre of pixel 31 lies a quarter of the way from red to
  // blue, which gives #bf0040.
  AddImage(canvas, "white", {30, 10, 4, 1}).SetSprite(sprite);
  Image& flipped = AddImage(canvas, "white", {40, 10, 2, 1});
  flipped.SetSprite(sprite);
  flipped.GetTransform().SetLocalScale({-1, 1, 1});
  // Sampling the nearest texel must not skip the colour: yellow keeps red as it is and turns blue
  // to black.
  AddImage(canvas, "#ff0", {50, 10, 2, 1}).SetSprite(sprite);
  AddImage(canvas, "white", {60, 10, 4, 1})
      .SetSprite(New<Sprite>(*mipmapped, Rect::Between({0, 0}, {4, 1}), Vector2(0.5f), 10, Vector4(0)));
  // Leaves out the largest level, so the four stripes come from a level of two texels and blend
  // like the stretched sprite. With the limit at 0 the texels match the pixels again and stay
  // sharp.
  QualitySettings::mipmapLimit = 1;
  Expect({{10, 10, "red"},
          {11, 10, "blue"},
          {21, 10, "#800080"},
          {31, 10, "#bf0040"},
          {32, 10, "#4000bf"},
          {40, 10, "blue"},
          {41, 10, "red"},
          {50, 10, "red"},
          {51, 10, "#000"},
          {61, 10, "#bf0040"},
          {62, 10, "#4000bf"}});
  QualitySettings::mipmapLimit = 0;
  Expect({{61, 10, "red"}, {62, 10, "blue"}});
}

TEST_F(CanvasTest, FillsStartWhereTheyAreTold) {
  using enum Image::FillMethod;
  using enum Image::FillOrigin;
  Image& image = AddImage(canvas, "white", {0, 0, 100, 100});
  image.SetSprite(Paint({"rg", "bw"}));
  image.SetKind(Image::Kind::Filled);
  // Sets all four properties each time, so no fill depends on the one before.
  const auto fill = [&](Image::FillMethod method, Image::FillOrigin origin, float amount, bool clockwise = true) {
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
    image.SetFillClockwise(clockwise);
  };
  fill(Horizontal, Left, 0.3f);
  Expect({{29, 10, "blue"}, {30, 10, "black"}});
  fill(Vertical, Top, 0.6f);
  Expect({{90, 39, "black"}, {90, 40, "white"}, {90, 50, "lime"}});
  // 0.375 of a turn is 135 degrees clockwise from the top, which ends in the lower right corner.
  // (90, 15) lies just before that edge and (85, 10) just past it.
  fill(Radial, Top, 0.375f);
  Expect({{98, 98, "lime"}, {90, 15, "white"}, {85, 10, "black"}, {45, 90, "black"}});
  // Counterclockwise from the left leads downwards, so a quarter turn fills the lower left part.
  fill(Radial, Left, 0.25f, false);
  Expect({{1, 1, "blue"}, {10, 55, "black"}, {55, 10, "black"}});
  // An amount that is not a number must not count as full, which would show red here.
  fill(Radial, Left, NAN);
  Expect({{10, 55, "black"}});
}

TEST_F(CanvasTest, ImagesKnowTheirShapeAndSize) {
  Image& image = AddImage(canvas, "white", {0, 0, 100, 100});
  image.SetSprite(Paint({"rg"}));
  image.SetPreserveAspect(true);
  // A picture twice as wide as high takes 100 by 50 here, centred, so y runs from 25 to 74.
  Expect({{1, 24, "black"}, {1, 25, "red"}, {99, 74, "lime"}});
  image.SetNativeSize();
  EXPECT_EQ(image.GetRectTransform().Size(), Vector2(20, 10));

  // The uvRect picks the right half of four texels, green and blue. The native size follows that
  // part, 4 * 0.5 by 1, in plain texels and not in the sprite's units of 10.
  SceneObject& raw = Spawn(R"({"components": [{"type": "Engine.UI.RawImage", "texture": {"asset": "a"},
                                               "uvRect": [0.5, 0, 0.5, 1]}]})",
                           {{"a.png", Paint({"rrgb"})->GetTexture()->ToBitmap().EncodePng()}}, &canvas.GetTransform());
  Expect({{98, 50, "blue"}});
  raw.GetComponent<RawImage>()->SetNativeSize();
  EXPECT_EQ(raw.GetRectTransform().Size(), Vector2(2, 1));
}

TEST_F(CanvasTest, EffectsAddToTheMesh) {
  Spawn(R"({"name": "Box", "transform": {"sizeDelta": [20, 20]}, "components": [{"type": "Engine.UI.Image"},
           {"type": "Engine.UI.Outline", "color": "red", "distance": [2, 2]},
           {"type": "Engine.UI.Shadow", "color": "blue", "distance": [10, -10]}]})",
        {}, &canvas.GetTransform());
  // Effects apply in component order. The outline widens the box from 40..59 to 38..61, and the
  // shadow then copies box and outline together, so it reaches x = 71 and y = 28.
  Expect({{50, 50, "white"}, {38, 61, "red"}, {61, 38, "red"}, {71, 28, "blue"}, {37, 61, "black"}});
  Outline& outline = *canvas.GetComponentInChildren<Outline>();
  outline.SetColor({0, 1, 0, 1});
  Expect({{38, 61, "lime"}});
  // The shadow now copies the bare box, and its corner draws in to (69, 30).
  outline.DestroyNow();
  Expect({{38, 61, "black"}, {69, 30, "blue"}});
}

TEST_F(CanvasTest, AShaderGetsTheSecondCoordinate) {
  struct Marker : MeshEffect {
    void ModifyMesh(MeshBuilder& mesh) override {
      for (Vertex& vertex : mesh.Vertices()) vertex.uv2 = {0.5f, 1};
    }
  };
  Image& image = AddImage(canvas, "white", {0, 0, 10, 10});
  image.Owner().AddComponent<Marker>();
  // One source serves both stages, and VERTEX selects which main is compiled. The varying carries
  // uv2 through, so (0.5, 1) comes out as red 80 and green ff.
  image.SetMaterial(New<Material>(*New<Shader>(R"(
    varying vec2 second;
    #ifdef VERTEX
    void main() { gl_Position = uTransform * aPosition; second = aUv2; }
    #else
    void main() { fragment = vec4(second, 0, 1); }
    #endif)")));
  Expect({{5, 5, "#80ff00"}});
}

TEST_F(CanvasTest, WorldSpaceCanvasesSortWithRenderersUnderTheOverlay) {
  SceneObject& root = Spawn(R"({"children": [
    {"name": "Camera", "transform": {"localPosition": [0, 0, -10]},
     "components": [{"type": "Engine.Camera", "orthographic": true, "orthographicSize": 1}]},
    {"name": "View", "transform": {"sizeDelta": [1000, 1000], "localScale": [0.002, 0.002, 0], "localPosition": [0, 0, 400]},
     "components": [{"type": "Engine.Canvas", "renderMode": "WorldSpace", "camera": "Camera", "sortingOrder": 10}]},
    {"name": "Card", "components": [{"type": "Engine.MeshHolder", "mesh": {"asset": "mesh"}},
                                    {"type": "Engine.MeshRenderer", "materials": [{"asset": "paint"}]}]}]})",
                            {{"mesh.asset.json", R"({"type": "Engine.Mesh", "triangles": [0, 1, 2],
                                                    "vertices": [[-1, -1, 0], [0, 1, 0], [1, -1, 0]]})"},
                             {"paint.asset.json", R"({"type": "Engine.Material", "shaderName": "Built-in/Mesh",
                                                     "colors": {"_Color": "blue"}})"}});
  Canvas& view = *root.GetComponentInChildren<Canvas>();
  // The view is 1000 * 0.002 = 2 units wide and fills the 100 pixels, so 10 canvas units make a
  // pixel. The window covers pixels 40 to 69 by 40 to 59, and red begins at x = 50.
  Image& window = AddImage(view, "white", {400, 400, 300, 200});
  window.Owner().AddComponent<RectMask>();
  AddImage(window, "red", {100, -500, 1000, 1000});
  AddImage(canvas, "lime", {55, 55, 10, 10});
  // The view lies farther from the camera than the card, yet its sorting order of 10 puts it in
  // front. The overlay canvas is above both.
  Expect({{49, 50, "white"}, {50, 40, "red"}, {50, 39, "blue"}, {69, 50, "red"}, {57, 57, "lime"}});
  EXPECT_THAT(NamesAt(57, 57), ElementsAre("lime", "red", "white"));
  // The window's centre is at pixel (55, 50), so (60, 45) is 5 pixels right and down, or (50, -50)
  // in its own units. The view's scale is 0 in z, so its full matrix has no inverse. If nothing is
  // found, the fallback of (0, 0) is far enough away to fail.
  const auto local = ScreenPoints::ToLocal(window.GetRectTransform(), {60, 45}, view.EventCamera());
  EXPECT_LT(glm::distance(local.value_or(Vector2(0)), Vector2(50, -50)), 0.01f);

  root.GetComponentInChildren<Renderer>()->sortingOrder = 11;
  Expect({{50, 50, "blue"}});
  // Behind the camera, which stands at z = -10 and looks towards larger z.
  view.GetTransform().SetPosition({0, 0, -20});
  EXPECT_THAT(NamesAt(50, 50), IsEmpty());

  // A canvas that is added and then put in world space must not have been fitted to the screen meanwhile.
  SceneObject& late = SceneObject::Create("Late");
  late.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  Step();
  EXPECT_EQ(late.GetTransform().Position(), Vector3(0));
}

TEST_F(CanvasTest, WorkFollowsChange) {
  const Ref<Sprite> sprite = Paint({"w"});
  std::vector<Image*> images;
  for (int i = 0; i < 9; ++i) images.emplace_back(&AddImage(canvas, "red", {10.0f * i, 0, 9, 9}))->SetSprite(sprite);
  Step();
  // Takes the difference of two running totals around a single frame.
  const auto meshesAndCalls = [&] {
    const uint64_t meshes = RebuildQueue::Rebuilt().meshes;
    const uint64_t calls = Painter::DrawCalls();
    Step();
    return std::array{RebuildQueue::Rebuilt().meshes - meshes, Painter::DrawCalls() - calls};
  };
  images[0]->GetTransform().Translate({1, 0, 0});
  images[1]->SetTint(Color::Black());
  images[2]->SetSprite(sprite);
  // Moving, tinting and setting the same sprite again rebuild no mesh, and the shared sprite lets
  // nine images go out in one call.
  EXPECT_THAT(meshesAndCalls(), ElementsAre(0, 1));
  images[4]->SetColor(Color::White());
  images[4]->SetSprite(nullptr);
  // Two changes to one image cost one rebuild. Without the sprite it breaks the row into images 0
  // to 3, itself, and 5 to 8, hence three calls.
  EXPECT_THAT(meshesAndCalls(), ElementsAre(1, 3));
}

TEST_F(CanvasTest, LayoutsComeFirstAndRebuildsMayMisbehave) {
  static std::vector<std::string> order;
  struct Meddler : Image {
    void FillMesh(MeshBuilder&) override { meddle(); }
    std::function<void()> meddle;
  };
  const auto add = [&]() -> Meddler& {
    return SceneObject::Create("Inner", &canvas.GetTransform()).AddComponent<Meddler>();
  };
  Meddler& restless = add();
  // Marks itself dirty while being rebuilt, which must not keep the queue busy for ever.
  restless.meddle = [&] { restless.MarkMeshDirty(); };
  Meddler& destroyer = add();
  // Its meddle stays empty, and calling an empty std::function throws, so rebuilding it after its
  // destruction would not pass quietly.
  Meddler& victim = add();
  destroyer.meddle = [&] {
    order.push_back("mesh");
    victim.Owner().DestroyNow();
    destroyer.Owner().DestroyNow();
    // Asks for a drawn screen from within a rebuild, which must not start the queue over again.
    RenderSystem::ReadScreen();
  };
  add().meddle = [] { throw Error("no mesh"); };
  const RebuildQueue::LayoutStep note = [](RectTransform& root) { order.push_back(root.Name()); };
  // Added child first and with a repeat, yet the parent's layout has to run first, and each root
  // once, before the meshes.
  for (Component* root : std::initializer_list<Component*>{&restless, &canvas, &restless}) {
    RebuildQueue::AddLayout(root->GetRectTransform(), note);
  }
  Step();
  EXPECT_THAT(std::exchange(order, {}), ElementsAre("Canvas", "Inner", "mesh"));
  // The exception from one graphic is logged, and the frame goes on.
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("no mesh")));
}

}  // namespace
}  // namespace parlour
