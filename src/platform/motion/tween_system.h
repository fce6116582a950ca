#pragma once

#include "base/signal.h"
#include "platform/motion/tween.h"

namespace parlour {

class World;

/// Keeps the tweens, and steps them in the animation phase in the order in which they were made. One exists at a time.
class TweenSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// Throws when there is none.
  static TweenSystem& Current();

  /// One that is added while the others are stepped waits for the next frame.
  void Add(Tween& tween) { _tweens.emplace_back(&tween); }
  /// The living tweens that are in no sequence: those with that target, or all.
  std::vector<Tween*> Find(const Object* target) const;

 private:
  void Step();

  std::vector<Ref<Tween>> _tweens;
  Connection _stepping;
};

}  // namespace parlour
