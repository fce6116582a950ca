/*
 * Keeps a list of the enabled drawables and picks from it, for one camera, those that it sees in
 * drawing order. OnEnable adds to the list and OnDisable removes from it; SeenBy filters it and
 * sorts by the key that OrderFor builds.
 */
#include "platform/render/drawable.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace parlour {
namespace {

std::vector<Drawable*> liveDrawables;
uint64_t nextSerial = 0;

}  // namespace

void Drawable::Describe(TypeBuilder<Drawable, Behaviour>& type) {
  type.Field("sortingLayerName", &Drawable::sortingLayerName, kSaved | kScript)
      .Field("sortingOrder", &Drawable::sortingOrder, kSaved | kScript);
}

std::span<Drawable* const> Drawable::Live() { return liveDrawables; }

std::vector<Drawable*> Drawable::SeenBy(const Camera* camera) {
  std::vector<std::pair<DrawOrder, Drawable*>> ordered;
  for (Drawable* drawable : liveDrawables) {
    if (drawable->IsSeenBy(camera)) ordered.emplace_back(drawable->OrderFor(camera), drawable);
  }
  std::ranges::sort(ordered);
  std::vector<Drawable*> seen;
  for (const auto& [order, drawable] : ordered) seen.push_back(drawable);
  return seen;
}

DrawOrder Drawable::OrderFor(const Camera* camera) const {
  const float distance = camera ? MultiplyPoint(camera->View(), GetTransform().Position()).z : 0;
  // A NaN compares false with everything, which would break the sort in SeenBy, so it counts as 0.
  return {SortingLayers::IndexOf(sortingLayerName), sortingOrder, std::isnan(distance) ? 0 : -distance, _serial};
}

bool Drawable::IsSeenBy(const Camera* camera) const { return camera && camera->Sees(Owner()); }

void Drawable::OnEnable() {
  _place = liveDrawables.size();
  _serial = nextSerial++;
  liveDrawables.push_back(this);
}

void Drawable::OnDisable() {
  // Fills the gap with the last entry, which needs its new place first. Where this is the last,
  // both assignments change nothing.
  liveDrawables.back()->_place = _place;
  liveDrawables[_place] = liveDrawables.back();
  liveDrawables.pop_back();
}

}  // namespace parlour
