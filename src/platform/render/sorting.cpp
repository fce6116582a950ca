#include "platform/render/sorting.h"

#include <algorithm>

namespace parlour {
namespace {

std::vector<std::string> layerNames{SortingLayers::kDefault};

}  // namespace

void SortingLayers::Describe(TypeBuilder<SortingLayers>& type) {
  type.StaticProperty("names", &Names).Static("IndexOf", &IndexOf);
}

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (std::ranges::count(names, kDefault) == 0) names.insert(names.begin(), kDefault);
  layerNames = std::move(names);
}

std::vector<std::string> SortingLayers::Names() { return layerNames; }

int SortingLayers::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(layerNames, name);
  return found == layerNames.end() ? IndexOf(kDefault) : static_cast<int>(found - layerNames.begin());
}

}  // namespace parlour
