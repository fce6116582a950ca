/*
 * Destroys templates that have lost their bundle and, on request, has the open bundles forget
 * unused assets. Requests only note what to do and connect Sweep to the time between frames; Sweep
 * disconnects itself when it is done.
 */
#include "platform/assets/unused_assets.h"

#include "platform/assets/asset_bundle.h"
#include "platform/meta/copier.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

std::vector<Ref<EngineObject>> orphans;
Connection nextSweep;
bool sweepsBundles = false;

/// True when it destroyed one, which may have freed others.
bool DestroyUnusedOrphans() {
  bool destroyed = false;
  // The list is emptied first, so that those still in use can be put back without disturbing the
  // loop.
  for (Ref<EngineObject>& orphan : std::exchange(orphans, {})) {
    std::vector<Ref<EngineObject>> alone(1);
    // Moved, not copied: a second Ref outside `alone` would count as a use.
    alone[0] = std::move(orphan);
    if (AreAssetsInUse(alone)) {
      orphans.push_back(alone[0]);
    } else if (alone[0]) {
      alone[0]->DestroyNow();
      destroyed = true;
    }
  }
  Object::Collect();
  return destroyed;
}

void Sweep() {
  const bool withBundles = std::exchange(sweepsBundles, false);
  do {
    for (const auto& bundle : withBundles ? AssetBundle::AllOpen() : std::vector<Ref<AssetBundle>>()) {
      bundle->ForgetUnusedAssets();
    }
  } while (DestroyUnusedOrphans());
  nextSweep.Disconnect();
}

void ScheduleSweep() { nextSweep = World::Current().On(FramePhase::BetweenFrames).Connect(Sweep); }

}  // namespace

bool AreAssetsInUse(const std::vector<Ref<EngineObject>>& assets) {
  std::unordered_map<Object*, int> owners;
  for (const Ref<EngineObject>& asset : assets) {
    // An object that is listed twice counts twice, as each Ref in the list holds it.
    if (asset) ++owners[asset.Get()];
    auto* root = Cast<SceneObject>(asset);
    if (!root) continue;
    // Each part of a template also holds itself.
    root->Walk(true, [&](SceneObject& object) {
      ++owners[&object];
      for (Component* component : object.Components()) ++owners[component];
      return true;
    });
  }
  return IsReferencedFromOutside(std::move(owners));
}

void DestroyWhenUnused(SceneObject& root) {
  orphans.emplace_back(&root);
  ScheduleSweep();
}

void UnloadUnusedAssets() {
  sweepsBundles = true;
  ScheduleSweep();
}

}  // namespace parlour
