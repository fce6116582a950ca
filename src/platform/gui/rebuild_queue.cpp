/*
 * Keeps the dirty layouts and meshes and rebuilds them in rounds. AddLayout and AddMesh only
 * record; Flush first repeats the layouts until none is left or the rounds run out, so that meshes
 * are built from settled rectangles, then alternates layouts and meshes. The containers are global
 * and never destroyed.
 */
#include "platform/gui/rebuild_queue.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "platform/gui/graphic.h"

namespace parlour {
namespace {

constexpr int kMaxRounds = 8;

struct Layout {
  Ref<RectTransform> root;
  RebuildQueue::LayoutStep rebuild;
  uint64_t serial;
};

/// By the root's anchor, which the Ref keeps from being used again, and the step.
using LayoutKey = std::pair<const Anchor*, uintptr_t>;

auto& dirtyLayouts = *new std::map<LayoutKey, Layout>;
auto& dirtyMeshes = *new std::vector<Ref<Graphic>>;
uint64_t nextSerial = 0;
RebuildQueue::Counts rebuilt;
bool flushing = false;

int DepthOf(const Transform& transform) { return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0; }

void RebuildLayouts() {
  std::erase_if(dirtyLayouts, [](const auto& entry) { return !entry.second.root; });
  std::vector<std::tuple<int, uint64_t, LayoutKey>> order;
  for (const auto& [key, layout] : dirtyLayouts) order.emplace_back(DepthOf(*layout.root), layout.serial, key);
  // By depth, then in the order of adding. Serials are unique, so the keys, which hold addresses,
  // never decide.
  std::ranges::sort(order);
  for (const auto& [depth, serial, key] : order) {
    // Taken out before the call, so that a step that adds its own root again gets a new entry for
    // the next round instead of being ignored as a duplicate.
    const Layout layout = std::move(dirtyLayouts.extract(key).mapped());
    // An earlier step in this round may have destroyed the root.
    if (!layout.root) continue;
    ++rebuilt.layouts;
    Guarded([&] { layout.rebuild(*layout.root); });
  }
}

}  // namespace

void RebuildQueue::AddLayout(RectTransform& root, LayoutStep rebuild) {
  dirtyLayouts.try_emplace({&root.GetAnchor(), reinterpret_cast<uintptr_t>(rebuild)},
                           Layout{&root, rebuild, nextSerial++});
}

void RebuildQueue::AddMesh(Graphic& graphic) { dirtyMeshes.emplace_back(&graphic); }

RebuildQueue::Counts RebuildQueue::Rebuilt() { return rebuilt; }

void RebuildQueue::Flush() {
  if (std::exchange(flushing, true)) return;
  for (int round = 0; round < kMaxRounds && !dirtyLayouts.empty(); ++round) RebuildLayouts();
  for (int round = 0; round < kMaxRounds && !(dirtyLayouts.empty() && dirtyMeshes.empty()); ++round) {
    RebuildLayouts();
    RebuildMeshes();
  }
  flushing = false;
}

void RebuildQueue::RebuildMeshes() {
  // The list is swapped for an empty one first, so graphics added during the loop wait for the
  // next round and do not disturb the iteration.
  for (const Ref<Graphic>& graphic : std::exchange(dirtyMeshes, {})) {
    if (!graphic) continue;
    graphic->_meshDirty = false;
    if (!graphic->IsLive()) continue;
    ++rebuilt.meshes;
    graphic->RebuildMesh();
  }
}

}  // namespace parlour
