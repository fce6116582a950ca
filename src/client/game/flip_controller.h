#pragma once

#include "platform/gui/image.h"
#include "platform/meta/event.h"
#include "platform/motion/clip_player.h"
#include "platform/render/renderer.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// A card model that an upward drag over a collider squeezes open, and that flips when the squeeze is complete.
class FlipController final : public ScriptComponent {
  PARLOUR_CLASS(FlipController, ScriptComponent, "FlipController");

  /// The model's clips: the squeeze, and the flip.
  static constexpr const char* ANIM_NAME = "Take 001";
  static constexpr const char* ANIM_NAME2 = "Take 002";

  /// The last card is the one to squeeze, and those before it are shown in the hand. Throws when there is none.
  void init(const std::vector<std::string>& cards);
  void ClosePanel();
  void onValueChange(float value);

  Ref<ClipPlayer> anim;
  Ref<Renderer> meshRender;
  std::vector<Ref<Image>> handCards;
  Ref<PlainEvent> OnFlip = New<PlainEvent>();

 private:
  void Update() override;
  void HoldSqueeze();
  void Squeeze(float screenY);
  void ShowFace(const Ref<Texture>& face);
  Routine EndFlip();

  /// The flip is under way, or over.
  bool isPlay = false;
  float mBeginY = 0;
  float mNextY = 0;
  std::string cardName;
  Ref<Coroutine> _ending;
};

}  // namespace parlour
