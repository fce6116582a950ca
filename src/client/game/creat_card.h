#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// The edges from which a card may be rubbed, as bits. UP is a motion upwards, and LEFT one from the left.
enum class Fanpai_Fangxiang { LEFT = 1, RIGHT = 2, UP = 4, DOWN = 8 };
PARLOUR_ENUM(Fanpai_Fangxiang, "Fanpai_Fangxiang", {"LEFT", LEFT}, {"RIGHT", RIGHT}, {"UP", UP}, {"DOWN", DOWN});

/// A card that a drag anywhere on the screen rubs open. It lies in the x-z plane, 10 units wide, and is drawn with the
/// shader "Plane/RubCard": the application's when it has one, or else the client's own.
class CreatCard final : public ScriptComponent {
  PARLOUR_CLASS(CreatCard, ScriptComponent, "CreatCard");

  /// Builds the mesh and the material. Throws for a size below 2, and for an absurd one.
  void Init();
  /// Starts a rub that reveals the picture. `finish` is called at most once.
  void Begin(Sprite& picture, Ref<Function> finish, bool autoJump);
  void Begin(Ref<Texture> picture, Ref<Function> finish, bool autoJump);
  /// Flattens the card.
  void InitValue();
  bool isReachMax() const;
  /// Ends the rub and calls back.
  void Jump();
  /// Turns the card face up.
  void FanPai();
  bool CheckFanpai(Fanpai_Fangxiang fangxiang) const { return static_cast<int>(fangxiang) & fanpai_fangxiang; }

  /// The back, and the face.
  Ref<Texture> t;
  Ref<Texture> t2;
  /// Vertices along x and along z, which also give the card its proportions.
  int sizeX = 50;
  int sizeY = 70;
  float radius = 0.8f;
  float height = 1;
  Ref<Material> m_Material;
  float m_MaxX = 0;
  float m_MaxZ = 0;
  bool m_MouseStartMove = false;
  /// In shares of the screen.
  Vector3 m_InitMousePos{0};
  bool m_End = false;
  /// The limit of the curl, and the curl for a motion across the whole screen.
  float maxpos = 3;
  float indensity = 15;
  bool isinit = false;
  /// Calls back as soon as the limit is reached, rather than on the release.
  bool isautojump = false;
  int fanpai_fangxiang = 15;

 private:
  void Start() override;
  void Update() override;
  std::vector<int> GetTriangles() const;
  void Arm(Ref<Texture> picture, Ref<Function> finish, bool autoJump);
  void Rub(Vector2 motion);

  Ref<Function> autofanFinish;
};

}  // namespace parlour
