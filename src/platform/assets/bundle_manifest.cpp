/*
 * Holds which bundles each bundle needs directly, and works out from that what it needs in all.
 */
#include "platform/assets/bundle_manifest.h"

#include <unordered_set>

namespace parlour {

void BundleManifest::Describe(TypeBuilder<BundleManifest, Asset>& type) {
  type.Field("dependencies", &BundleManifest::dependencies, kSaved)
      .Method("AllBundles", &BundleManifest::AllBundles)
      .Method("AllDependencies", &BundleManifest::AllDependencies)
      .Names("bundle");
}

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, direct] : dependencies) names.push_back(name);
  return names;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> reached{bundle};
  std::unordered_set<std::string> seen{bundle};
  // The list grows while it is walked, and `seen` ends cycles: if a needs b and c, and b needs a,
  // the walk from a reaches a, b and c.
  for (size_t i = 0; i < reached.size(); ++i) {
    const auto direct = dependencies.find(reached[i]);
    if (direct == dependencies.end()) continue;
    for (const std::string& name : direct->second) {
      if (seen.insert(name).second) reached.push_back(name);
    }
  }
  // The bundle itself was only the start; one without an entry gives an empty list.
  reached.erase(reached.begin());
  return reached;
}

}  // namespace parlour
