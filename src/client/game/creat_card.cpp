/*
 * Lets the player curl a card by dragging the pointer, and calls back once it is curled far
 * enough. Init builds a flat grid and a material, on Start or at the first Begin, whichever comes
 * first. Begin stores the picture and the callback and flattens the card; from then on Update
 * turns each drag into one curl property of the material, which isReachMax reads back to decide
 * when Jump ends the rub. The bending itself is left to the shader.
 */
#include "client/game/creat_card.h"

#include <algorithm>

#include "base/log.h"
#include "client/ui/shortcut_extensions.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/motion/tweens.h"
#include "platform/render/renderer.h"

namespace parlour {
namespace {

constexpr const char* kShaderName = "Plane/RubCard";
constexpr std::string_view kShaderSource =
#include "shaders/rub_card.shader.inc"
    ;

constexpr const char* kFaceProperty = "_SecTex";
constexpr const char* kTurnProperty = "_Lerp";
constexpr float kCardWidth = 10;
constexpr int64_t kMaxVertices = 1 << 18;

// How one direction answers a drag: `axis` picks x (0) or y (1) of the motion, `sign` makes motion
// its own way positive, and `divisor` weakens the curl. A drag toward larger x thus drives LEFT,
// and one toward smaller x drives RIGHT.
struct Curl {
  Fanpai_Fangxiang direction;
  int axis;
  float sign;
  float divisor;
  const char* property;
};

constexpr Curl kCurls[] = {
    {Fanpai_Fangxiang::LEFT, 0, 1, 1, "_PosX"},
    {Fanpai_Fangxiang::RIGHT, 0, -1, 1, "_Pos_X"},
    {Fanpai_Fangxiang::UP, 1, 1, 1.5f, "_PosZ"},
    {Fanpai_Fangxiang::DOWN, 1, -1, 1.5f, "_Pos_Z"},
};

Ref<Shader> RubShader() {
  Shader* found = Shader::Find(kShaderName);
  return found ? Ref(found) : New<Shader>(kShaderSource);
}

// Copies the sprite's part of its texture into a texture of its own, since the material is given a
// whole texture and not a region. Fractions of the rectangle are cut off.
Ref<Texture2D> CutOut(const Sprite& sprite) {
  const Rect& rect = sprite.GetRect();
  const PixelRect region{Truncate(rect.x), Truncate(rect.y), Truncate(rect.width), Truncate(rect.height)};
  const auto copy = New<Texture2D>(region.width, region.height);
  copy->SetPixels(copy->Bounds(), Ref(sprite.GetTexture())->Pixels(region));
  copy->Apply();
  return copy;
}

}  // namespace

// State that Init and Update work out for themselves, such as m_Material and m_End, is listed
// without kSaved.
void CreatCard::Describe(TypeBuilder<CreatCard, ScriptComponent>& type) {
  type.Field("t", &Self::t, kSaved | kScript)
      .Field("t2", &Self::t2, kSaved | kScript)
      .Field("sizeX", &Self::sizeX, kSaved | kScript)
      .Field("sizeY", &Self::sizeY, kSaved | kScript)
      .Field("radius", &Self::radius, kSaved | kScript)
      .Field("height", &Self::height, kSaved | kScript)
      .Field("m_Material", &Self::m_Material, kScript)
      .Field("m_MaxX", &Self::m_MaxX, kScript)
      .Field("m_MaxZ", &Self::m_MaxZ, kScript)
      .Field("m_MouseStartMove", &Self::m_MouseStartMove, kScript)
      .Field("m_InitMousePos", &Self::m_InitMousePos, kScript)
      .Field("m_End", &Self::m_End, kScript)
      .Field("maxpos", &Self::maxpos, kSaved | kScript)
      .Field("indensity", &Self::indensity, kSaved | kScript)
      .Field("isinit", &Self::isinit, kScript)
      .Field("isautojump", &Self::isautojump, kSaved | kScript)
      .Field("fanpai_fangxiang", &Self::fanpai_fangxiang, kSaved | kScript)
      .Method("Init", &Self::Init)
      .Method("Begin", Overload<Sprite&, Ref<Function>, bool>(&Self::Begin))
      .Names("picture, finish, autoJump")
      .Method("Begin", Overload<Ref<Texture>, Ref<Function>, bool>(&Self::Begin))
      .Names("picture, finish, autoJump")
      .Method("InitValue", &Self::InitValue)
      .Method("isReachMax", &Self::isReachMax)
      .Method("Jump", &Self::Jump)
      .Method("FanPai", &Self::FanPai)
      .Method("CheckFanpai", &Self::CheckFanpai)
      .Names("fangxiang");
}

void CreatCard::Start() {
  // Begin may have built the card already.
  if (!isinit) Init();
}

void CreatCard::Init() {
  // The grid's spacing divides by the size less one, so a size of 1 would divide by zero.
  if (sizeX < 2 || sizeY < 2) throw Error("a card's mesh size must be 2 or more, not {} by {}", sizeX, sizeY);
  // Multiplied in 64 bits, so that huge sizes cannot overflow their way past the limit.
  if (int64_t{sizeX} * sizeY > kMaxVertices) throw Error("a card's mesh size of {} by {} is too large", sizeX, sizeY);
  // Set only after the checks, so that a card refused for its size can still be built once the
  // size is changed.
  isinit = true;

  const Vector2 size(sizeX, sizeY);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  for (int row = 0; row < sizeY; ++row) {
    for (int column = 0; column < sizeX; ++column) {
      const Vector2 place(column, row);
      // The width is fixed and the depth follows the ratio of the sizes: 10 by 15 vertices span 10
      // along x and 15 along z.
      const Vector3& vertex = vertices.emplace_back(kCardWidth * place.x / (size.x - 1), 0,
                                                    size.y / size.x * place.y * kCardWidth / (size.y - 1));
      uv.push_back(place / (size - 1.0f));
      m_MaxX = std::max(m_MaxX, vertex.x);
      m_MaxZ = std::max(m_MaxZ, vertex.z);
    }
  }
  const auto mesh = New<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(GetTriangles());
  mesh->SetUv(std::move(uv));
  ShortcutExtensions::AddUniqueComponent<MeshHolder>(Owner()).mesh = mesh;

  m_Material = New<Material>(*RubShader());
  m_Material->SetTexture(Material::kMainTexture, t.Get());
  m_Material->SetTexture(kFaceProperty, t2.Get());
  m_Material->SetFloat("_Radius", radius);
  m_Material->SetFloat("_PosHeight", height);
  m_Material->SetFloat("_PosXMax", m_MaxX);
  m_Material->SetFloat("_PosZMax", m_MaxZ);
  ShortcutExtensions::AddUniqueComponent<MeshRenderer>(Owner()).SetMaterial(m_Material);
}

std::vector<int> CreatCard::GetTriangles() const {
  std::vector<int> indices;
  for (int row = 0; row < sizeY - 1; ++row) {
    for (int column = 0; column < sizeX - 1; ++column) {
      const int near = row * sizeX + column;
      const int far = near + sizeX;
      // Two triangles fill each cell, both wound clockwise as seen from above. With a sizeX of 3
      // the first cell gives 0, 3, 1 and 3, 4, 1.
      indices.insert(indices.end(), {near, far, near + 1, far, far + 1, near + 1});
    }
  }
  return indices;
}

void CreatCard::Begin(Sprite& picture, Ref<Function> finish, bool autoJump) {
  Arm(CutOut(picture), std::move(finish), autoJump);
}

void CreatCard::Begin(Ref<Texture> picture, Ref<Function> finish, bool autoJump) {
  Arm(std::move(picture), std::move(finish), autoJump);
  // A button still held then starts a new drag from where the pointer is, instead of going on from
  // the old starting point.
  m_MouseStartMove = false;
}

void CreatCard::Arm(Ref<Texture> picture, Ref<Function> finish, bool autoJump) {
  // Comes before the members change: if the build throws, the earlier picture and callback remain.
  // InitValue comes last because it hands the new t2 to the material.
  if (!isinit) Init();
  autofanFinish = std::move(finish);
  t2 = std::move(picture);
  isautojump = autoJump;
  m_End = false;
  InitValue();
}

// Lays the card flat with its face set again. Rub relies on this to clear the other directions
// before it sets one.
void CreatCard::InitValue() {
  if (!m_Material) return;
  m_Material->SetTexture(kFaceProperty, t2.Get());
  for (const Curl& curl : kCurls) m_Material->SetFloat(curl.property, 0);
  m_Material->SetFloat(kTurnProperty, 0);
}

bool CreatCard::isReachMax() const {
  const auto isAtLimit = [&](const Curl& curl) { return m_Material->GetFloat(curl.property) >= maxpos; };
  // The material is tested first, as the lambda dereferences it.
  return m_Material && std::ranges::any_of(kCurls, isAtLimit);
}

void CreatCard::Jump() {
  // Set before the callback runs, because a Begin inside the callback clears it again for the next
  // rub.
  m_End = true;
  // Taken out first, so that the callback may begin the next rub.
  if (const Ref<Function> finish = std::exchange(autofanFinish, nullptr))
    Guarded([&] { finish->Call(); }, LogType::Error);
}

void CreatCard::FanPai() {
  if (!m_Material) throw Error("the card has not been built");
  Tweens::MaterialFloat(*m_Material, kTurnProperty, 1, 0.5f);
}

void CreatCard::Update() {
  // As a fraction of the screen, so that a drag counts the same at every resolution.
  const Vector3 pointer(Input::MousePosition() / Screen::Size(), 0);
  if (Input::IsMouseHeld() && !m_MouseStartMove) {
    // The first frame of a press only records where the drag starts.
    m_MouseStartMove = true;
    m_InitMousePos = pointer;
  } else if (Input::IsMouseHeld()) {
    // After an automatic jump the curl stays as it is until release. Jump may run again in later
    // frames, but the callback has been taken out by then.
    if (!m_End) Rub(pointer - m_InitMousePos);
    if (isautojump && isReachMax()) Jump();
  }
  if (Input::WasMouseReleased()) {
    // Without isautojump, letting go at the limit completes the rub; otherwise letting go flattens
    // the card.
    isReachMax() && !isautojump ? Jump() : InitValue();
    m_End = m_MouseStartMove = false;
  }
}

void CreatCard::Rub(Vector2 motion) {
  // The larger part of the motion decides the axis, and a tie goes to y.
  const int axis = std::abs(motion.x) > std::abs(motion.y) ? 0 : 1;
  for (const Curl& curl : kCurls) {
    // Motion the opposite way clamps to 0, so at most one of the two curls on an axis is applied.
    const float way = Clamp01(motion[axis] * curl.sign);
    if (curl.axis != axis || way == 0 || !CheckFanpai(curl.direction) || !m_Material) continue;
    InitValue();
    // An upward motion of 0.3 with an indensity of 20 gives 0.3 * 20 / 1.5 = 4, unless maxpos is
    // less. The cap is also the value at which isReachMax answers true.
    m_Material->SetFloat(curl.property, std::min(std::max(way * indensity / curl.divisor, 0.0f), maxpos));
  }
}

}  // namespace parlour
