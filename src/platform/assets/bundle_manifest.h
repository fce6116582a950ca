#pragma once

#include "base/ordered_map.h"
#include "platform/assets/asset.h"

namespace parlour {

/// What the packer knows of all the bundles that it made.
class BundleManifest final : public Asset {
  PARLOUR_CLASS(BundleManifest, Asset, "Engine.BundleManifest");

  static constexpr const char* kAssetName = "manifest";

  std::vector<std::string> AllBundles() const;
  /// Direct and indirect, each once, the nearest first. Empty for an unknown bundle.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

  /// The direct dependencies of every bundle.
  OrderedMap<std::string, std::vector<std::string>> dependencies;
};

}  // namespace parlour
