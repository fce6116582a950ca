/*
 * Turns the transform of an object frame by frame, in three ways. WaitWhirl and the smooth mode of
 * SimpleAutoRotation add to whatever rotation the transform has at that moment. Rotate and the
 * stepwise mode keep their own angle or step index and write it over the transform, so a turn made
 * elsewhere is lost at their next write.
 */
#include "client/game/spinners.h"

namespace parlour {

void WaitWhirl::Describe(TypeBuilder<WaitWhirl, ScriptComponent>& type) {
  type.Field("isEnableReset", &WaitWhirl::isEnableReset, kSaved)
      .Field("intervalTime", &WaitWhirl::intervalTime, kSaved)
      .Field("pauseTime", &WaitWhirl::pauseTime, kSaved)
      .Field("angle", &WaitWhirl::angle, kSaved);
}

void WaitWhirl::OnEnable() {
  if (isEnableReset) GetTransform().SetLocalEulerAngles(Vector3(0));
}

// A step needs strictly more than intervalTime, and the reset drops the surplus, so the pace
// depends on the frame length. At 60 frames a second and 0.12 the step comes on the eighth frame,
// after about 0.133 seconds.
void WaitWhirl::Update() {
  pauseTime += GameTime::Delta();
  if (pauseTime <= intervalTime) return;
  GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + Vector3(0, 0, angle));
  pauseTime = 0;
}

void Rotate::Describe(TypeBuilder<Rotate, ScriptComponent>& type) { type.Field("angle", &Rotate::angle, kSaved); }

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  // Kept small, or after some hours a frame's turn would be lost in rounding.
  angle.y = std::fmod(angle.y + GameTime::Delta() * kDegreesPerSecond, 360.0f);
  GetTransform().SetEulerAngles(angle);
}

void SimpleAutoRotation::Describe(TypeBuilder<SimpleAutoRotation, ScriptComponent>& type) {
  type.Field("dirRotate", &SimpleAutoRotation::dirRotate, kSaved)
      .Field("rotationType", &SimpleAutoRotation::rotationType, kSaved)
      .Field("angleVectory", &SimpleAutoRotation::angleVectory, kSaved)
      .Field("ingorTime", &SimpleAutoRotation::ingorTime, kSaved)
      .Field("partNumARound", &SimpleAutoRotation::partNumARound, kSaved)
      .Field("stepIntervalTime", &SimpleAutoRotation::stepIntervalTime, kSaved);
}

void SimpleAutoRotation::LateUpdate() {
  if (dirRotate != Direction::Left && dirRotate != Direction::Right) return;
  const float sign = dirRotate == Direction::Left ? 1 : -1;
  if (rotationType == RotationType::Smoonth) {
    const float delta = ingorTime ? GameTime::UnscaledDelta() : GameTime::Delta();
    GetTransform().Rotate({0, 0, sign * delta * angleVectory});
  } else if (rotationType == RotationType::StepByStep && partNumARound != 0) {
    StepWhenDue(sign * 360);
  }
}

// The index is used before it is raised: four parts to the left give 0, 90, 180 and 270 degrees,
// then 0 again. The next step is timed from the frame that made this one, so a late frame delays
// the steps after it.
void SimpleAutoRotation::StepWhenDue(float fullTurn) {
  const float now = ingorTime ? GameTime::Real() : GameTime::Now();
  if (now > m_lastStepTime + stepIntervalTime) {
    m_lastStepTime = now;
    const float step = fullTurn / static_cast<float>(partNumARound);
    GetTransform().SetLocalEulerAngles({0, 0, step * static_cast<float>(m_curStepIndex++)});
  }
  if (m_curStepIndex == partNumARound) m_curStepIndex = 0;
}

}  // namespace parlour
