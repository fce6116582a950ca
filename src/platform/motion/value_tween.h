#pragma once

#include "platform/motion/tween.h"

namespace parlour {

/// Moves up to four numbers from what they are when it starts.
class ValueTween final : public Tween {
 public:
  using Getter = std::function<Vector4()>;
  using Setter = std::function<void(Vector4)>;
  /// What is added to the straight way at a share of it.
  using Detour = std::function<Vector4(float share)>;

  ValueTween(Object* subject, Getter get, Setter set, Vector4 end, float duration);

  Tween& From() override;
  Tween& SetRelative() override;
  Tween& SetSnapping(bool snapping) override;
  ValueTween& SetDetour(Detour detour);
  /// The numbers are angles, and each takes the shorter way round unless the tween is relative.
  ValueTween& SetShortestTurn(bool shortest);

 private:
  void Show(std::optional<float> share) override;
  /// Takes the start from the subject, and returns it.
  Vector4& FixWay();
  void Write(Vector4 value) const { _set(_snapping ? glm::round(value) : value); }

  Getter _get;
  Setter _set;
  Detour _detour;
  /// None until the way is fixed.
  std::optional<Vector4> _start;
  Vector4 _end;
  bool _relative = false;
  bool _snapping = false;
  bool _shortestTurn = false;
};

}  // namespace parlour
