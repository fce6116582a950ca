/*
 * Turns pointer movement into the playback of two clips on a card model. Once init has set the
 * pictures and frozen the first clip, Update maps the height of a drag to a time in that clip.
 * Reaching its end fades over to the second clip and starts a coroutine that swaps the face and
 * raises OnFlip. isPlay separates the two phases: while it is set, input is ignored until init
 * clears it.
 */
#include "client/game/flip_controller.h"

#include "base/log.h"
#include "client/game/card_pictures.h"
#include "platform/device/input.h"
#include "platform/physics/physics.h"

namespace parlour {
namespace {

/// The drag that plays the whole squeeze.
constexpr float kSqueezePixels = 300;
constexpr float kPressReach = 100;
constexpr float kDragReach = 1000;

/// The screen y of the point at which the pointer hits something within that reach of the main camera.
std::optional<float> PointedHeight(float reach) {
  const Camera* camera = Camera::Main();
  const Ref<RayHit> hit = camera ? Physics::CastRay(camera->RayThrough(Input::MousePosition()), reach) : nullptr;
  if (!hit) return std::nullopt;
  return camera->WorldToScreen(hit->point).y;
}

}  // namespace

void FlipController::Describe(TypeBuilder<FlipController, ScriptComponent>& type) {
  type.Field("anim", &Self::anim, kSaved)
      .Field("meshRender", &Self::meshRender, kSaved)
      .Field("handCards", &Self::handCards, kSaved | kScript)
      .Field("OnFlip", &Self::OnFlip, kSaved | kScript)
      .Method("init", &Self::init)
      .Names("cards")
      .Method("ClosePanel", &Self::ClosePanel)
      .Method("onValueChange", &Self::onValueChange)
      .Names("value");
}

void FlipController::init(const std::vector<std::string>& cards) {
  if (cards.empty()) throw Error("there is no card to squeeze");
  const size_t inHand = cards.size() - 1;
  if (inHand > handCards.size()) throw Error("there are {} images for {} cards in the hand", handCards.size(), inHand);

  // A routine still waiting from the last round would put the new card's full face on the model
  // early and raise OnFlip.
  if (_ending) _ending->Stop();
  isPlay = false;
  cardName = cards.back();
  for (size_t i = 0; i < inHand; ++i) handCards[i]->SetSprite(CardSprite(cards[i]));
  anim->Stop(ANIM_NAME);
  HoldSqueeze();
  ShowFace(CardFaceWithoutNumbers(cardName));
}

void FlipController::ClosePanel() {
  if (OnFlip) OnFlip->Invoke();
}

void FlipController::onValueChange(float value) { Log::Info("value : {}", value); }

void FlipController::Update() {
  if (isPlay) return;
  if (const auto y = Input::WasMousePressed() ? PointedHeight(kPressReach) : std::nullopt) {
    // Set before the drag is read below, so a press on its own counts as no movement and leaves
    // the clip where it is.
    mBeginY = *y;
    HoldSqueeze();
  }
  if (const auto y = Input::IsMouseHeld() ? PointedHeight(kDragReach) : std::nullopt) Squeeze(*y);
  if (Input::WasMouseReleased()) anim->State(ANIM_NAME).speed = -4;
}

void FlipController::HoldSqueeze() {
  anim->State(ANIM_NAME).speed = 0;
  anim->Play(ANIM_NAME);
}

void FlipController::Squeeze(float screenY) {
  mNextY = screenY;
  if (mNextY == mBeginY) return;
  ClipState& squeeze = anim->State(ANIM_NAME);
  // The time follows the distance, not the speed: with a clip of 2 seconds, 150 pixels upwards
  // show it at 1 second and 300 complete it.
  squeeze.time = squeeze.Length() * (mNextY - mBeginY) / kSqueezePixels;
  if (mNextY < mBeginY || squeeze.time < squeeze.Length()) return;

  ClipState& flip = anim->State(ANIM_NAME2);
  isPlay = true;
  anim->CrossFade(ANIM_NAME2, 0.5f);
  flip.time = 0;
  flip.speed = 2;
  _ending = StartRoutine(EndFlip());
}

void FlipController::ShowFace(const Ref<Texture>& face) {
  Material* material = meshRender->OwnMaterial();
  if (!material) throw Error("the card model \"{}\" has no material", meshRender->Name());
  material->SetTexture("_MainTex2", face.Get());
}

Routine FlipController::EndFlip() {
  // The face with its numbers appears 0.6 seconds after the squeeze is complete, and OnFlip
  // follows at 1.1 seconds.
  co_await Seconds(0.6f);
  ShowFace(CardFace(cardName));
  co_await Seconds(0.5f);
  ClosePanel();
}

}  // namespace parlour
