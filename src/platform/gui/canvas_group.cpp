/*
 * Adds up the groups from an object upwards whenever asked, and spreads word of changes. A new
 * alpha only counts as a changed look; a change to interactable, ignoreParentGroups or liveness
 * has the batches gather again and tells the live behaviours below.
 */
#include "platform/gui/canvas_group.h"

#include "platform/gui/canvas_batch.h"
#include "platform/gui/ui_behaviour.h"

namespace parlour {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup, Behaviour>& type) {
  type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, kSaved | kScript)
      .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable, kSaved | kScript)
      .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts, kSaved | kScript)
      .Property("ignoreParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoreParentGroups,
                kSaved | kScript);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform& transform) {
  Effect effect;
  for (const Transform* each = &transform; each; each = each->Parent()) {
    const CanvasGroup* group = each->GetComponent<CanvasGroup>();
    if (!group || !group->IsLive()) continue;
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a single false settles a flag.
    effect.alpha *= group->_alpha;
    effect.interactable &= group->_interactable;
    effect.blocksRaycasts &= group->_blocksRaycasts;
    // A group that ignores its parents still counts itself; the climb ends after it.
    if (group->_ignoreParentGroups) break;
  }
  return effect;
}

void CanvasGroup::SetAlpha(float alpha) {
  // Compared after clamping, so 1.5 on a group already at 1 changes nothing.
  if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) CanvasBatch::LookChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
  // A group that is not live has no effect to announce; OnEnable does so when it becomes live.
  if (std::exchange(_interactable, interactable) != interactable && IsLive()) Announce();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
  if (std::exchange(_ignoreParentGroups, ignores) != ignores && IsLive()) Announce();
}

void CanvasGroup::Announce() {
  CanvasBatch::StructureChanged();
  for (UiBehaviour* behaviour : Owner().GetComponentsInChildren<UiBehaviour>()) {
    if (behaviour->IsLive()) behaviour->OnCanvasGroupChanged();
  }
}

}  // namespace parlour
