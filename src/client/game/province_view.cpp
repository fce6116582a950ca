/*
 * Lets the player scale and move a picture by touch, polled once a frame in LateUpdate. Two
 * fingers go to Pinch and a single one to Move. The two share curScale: Pinch reads it back from
 * the picture, and Move derives both its step and its band from it.
 */
#include "client/game/province_view.h"

#include "base/log.h"
#include "platform/device/input.h"

namespace parlour {
namespace {

/// What the band's size at scale 1 is multiplied by.
float BandFactor(float scale) { return scale + (double{scale} <= 1.2 ? 0 : scale * (scale <= 2 ? 0.4f : 0.6f)); }

/// Keeps only the axis that leads by a pixel or more.
Vector2 LockAxis(Vector2 motion) {
  // A motion of (5, 2) leads by 3 and becomes (5, 0). One of (3, 3.5) leads by just half a pixel,
  // so both axes stay.
  const float lead = std::abs(motion.x) - std::abs(motion.y);
  return {lead <= -1 ? 0 : motion.x, lead >= 1 ? 0 : motion.y};
}

std::string AsText(Vector2 position) { return Box(Vector3(position, 0)).ToString(); }

}  // namespace

void ProvinceView::Describe(TypeBuilder<ProvinceView, ScriptComponent>& type) {
  type.Field("item", &Self::item, kSaved)
      .Field("scaleMin", &Self::scaleMin, kSaved)
      .Field("scaleMax", &Self::scaleMax, kSaved)
      .Field("curScale", &Self::curScale, kSaved)
      .Field("moveSpeed", &Self::moveSpeed, kSaved)
      .Field("moveDistanceX", &Self::moveDistanceX, kSaved)
      .Field("moveDistanceY", &Self::moveDistanceY, kSaved)
      .Field("itemCenterX", &Self::itemCenterX, kSaved)
      .Field("itemCenterY", &Self::itemCenterY, kSaved)
      .Method("Init", &Self::Init)
      .Names("speed, smallest, largest, distanceX, distanceY")
      .Method("SetItemCenter", &Self::SetItemCenter)
      .Names("x, y")
      .Method("SetMoveSpeed", &Self::SetMoveSpeed)
      .Names("speed")
      .Method("SetScaleMin", &Self::SetScaleMin)
      .Names("scale")
      .Method("SetScaleMax", &Self::SetScaleMax)
      .Names("scale")
      .Method("SetMoveDistance", &Self::SetMoveDistance)
      .Names("x, y");
}

void ProvinceView::Init(float speed, float smallest, float largest, float distanceX, float distanceY) {
  moveSpeed = speed;
  scaleMin = smallest;
  scaleMax = largest;
  SetMoveDistance(distanceX, distanceY);
}

void ProvinceView::SetItemCenter(float x, float y) {
  itemCenterX = x;
  itemCenterY = y;
}

void ProvinceView::SetMoveDistance(float x, float y) {
  moveDistanceX = x;
  moveDistanceY = y;
}

void ProvinceView::Wake() {
  if (!item) item = GetTransform().Find("Viewport/Content/Item");
}

void ProvinceView::LateUpdate() {
  if (Input::TouchCount() == 0) return;
  const Contact first = Input::GetTouch(0);
  if (Input::TouchCount() > 1) {
    const Contact second = Input::GetTouch(1);
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved)
      Pinch(glm::distance(first.position, second.position));
    return;
  }

  switch (first.phase) {
    case TouchPhase::Began: Log::Info("TouchBegan:{}", AsText(first.position)); break;
    case TouchPhase::Moved: Move(LockAxis(first.position - lastPos)); break;
    case TouchPhase::Ended:
      // The next pinch then starts from its own first distance instead of jumping by the
      // difference from this one.
      lastDist.reset();
      Log::Info("TouchEnd:{}", AsText(first.position));
      break;
    default: return;
  }
  lastPos = first.position;
}

void ProvinceView::Pinch(float curDist) {
  // The first measurement has nothing to compare with and counts as no change.
  const float distance = curDist - lastDist.value_or(curDist);
  if ((distance < 0 && curScale > scaleMin) || (distance > 0 && curScale < scaleMax)) {
    // The same amount is added to all three axes. A distance of 50 at a frame time of 0.02 adds
    // 0.1.
    const Vector3 scale = item->LocalScale() + distance * GameTime::Delta() / 10;
    // The x axis stands for all of them; beyond a limit, every axis is set to that limit.
    item->SetLocalScale(scale.x < scaleMin ? Vector3(scaleMin) : scale.x > scaleMax ? Vector3(scaleMax) : scale);
  } else if (curScale < scaleMin || curScale > scaleMax) {
    // Reached when the scale is outside its limits and the fingers do not bring it back, for
    // instance after SetScaleMax has lowered the limit from 3 to 2 at scale 3.
    item->SetLocalScale(Vector3(curScale > scaleMax ? scaleMax : scaleMin));
  }
  curScale = item->LocalScale().x;
  lastDist = curDist;
}

void ProvinceView::Move(Vector2 motion) {
  // The band grows faster than the picture: the factor is 1 at scale 1, 2.8 at scale 2 and 4.8 at
  // scale 3. A moveDistanceX of 360 thus allows 1008 to either side at scale 2.
  const Vector2 band = BandFactor(curScale) * Vector2(moveDistanceX, moveDistanceY);
  Vector3 position = item->LocalPosition();
  const Vector2 offset = Vector2(position) - Vector2(itemCenterX, itemCenterY);
  for (int axis = 0; axis < 2; ++axis) {
    // The length of the motion does not matter once it passes one pixel. The band is tested before
    // the step, so the last step may end outside: at scale 1 an offset of 350 becomes 380, and
    // from there only the way back is open.
    if (motion[axis] > 1 && offset[axis] < band[axis]) position[axis] += moveSpeed * curScale;
    if (motion[axis] < -1 && offset[axis] > -band[axis]) position[axis] -= moveSpeed * curScale;
  }
  item->SetLocalPosition(position);
}

}  // namespace parlour
