#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// Turns about z in steps.
class WaitWhirl final : public ScriptComponent {
  PARLOUR_CLASS(WaitWhirl, ScriptComponent, "WaitWhirl");

  bool isEnableReset = true;
  float intervalTime = 0.12f;
  /// Since the last step.
  float pauseTime = 0;
  float angle = -45;

 private:
  void OnEnable() override;
  void Update() override;
};

/// Turns about the world's y axis.
class Rotate final : public ScriptComponent {
  PARLOUR_CLASS(Rotate, ScriptComponent, "Rotate");

  Vector3 angle{0};

 private:
  void Start() override { angle = GetTransform().EulerAngles(); }
  void Update() override;
};

/// Turns about its own z axis, evenly or in steps.
class SimpleAutoRotation final : public ScriptComponent {
  PARLOUR_CLASS(SimpleAutoRotation, ScriptComponent, "SimpleAutoRotation");

  enum class Direction { Left, Right };
  enum class RotationType { Smoonth, StepByStep };

  Direction dirRotate = Direction::Right;
  RotationType rotationType = RotationType::Smoonth;
  /// Degrees a second.
  float angleVectory = 100;
  /// Whether the time scale is ignored.
  bool ingorTime = false;
  /// Steps in a full turn.
  int partNumARound = 4;
  float stepIntervalTime = 0.1f;

 private:
  void LateUpdate() override;
  void StepWhenDue(float fullTurn);

  float m_lastStepTime = 0;
  int m_curStepIndex = 0;
};

PARLOUR_ENUM(SimpleAutoRotation::Direction, "SimpleAutoRotation.Direction", {"Left", Left}, {"Right", Right});
PARLOUR_ENUM(SimpleAutoRotation::RotationType, "SimpleAutoRotation.RotationType", {"Smoonth", Smoonth},
             {"StepByStep", StepByStep});

}  // namespace parlour
