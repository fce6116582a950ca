/*
 * Owns the running tweens and advances them once per animation phase, dropping those that were
 * killed or taken into a sequence.
 */
#include "platform/motion/tween_system.h"

#include "platform/scene/world.h"

namespace parlour {
namespace {

TweenSystem* current = nullptr;

}  // namespace

TweenSystem::TweenSystem(World& world) : _stepping(world.On(FramePhase::Animation).Connect([this] { Step(); })) {
  if (current) throw Error("there is a tween system already");
  current = this;
}

TweenSystem::~TweenSystem() {
  for (const Ref<Tween>& tween : _tweens) tween->End(false);
  current = nullptr;
}

TweenSystem& TweenSystem::Current() {
  if (!current) throw Error("there is no tween system");
  return *current;
}

std::vector<Tween*> TweenSystem::Find(const Object* target) const {
  std::vector<Tween*> found;
  for (const Ref<Tween>& tween : _tweens) {
    if ((!target || tween->Target() == target) && !tween->_inSequence && tween->IsAlive()) found.push_back(tween.Get());
  }
  return found;
}

void TweenSystem::Step() {
  const auto isOurs = [](const Ref<Tween>& tween) { return !tween->_killed && !tween->_inSequence; };
  // Goes by index with the count taken first, because a hook may add a tween and make the vector
  // reallocate. Erasing waits until the loop is over, so no index shifts.
  for (size_t i = 0, count = _tweens.size(); i != count; ++i) {
    if (isOurs(_tweens[i])) _tweens[i]->Advance();
  }
  std::erase_if(_tweens, std::not_fn(isOurs));
}

}  // namespace parlour
