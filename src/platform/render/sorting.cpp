#include "platform/render/sorting.h"

#include <algorithm>
#include <set>

#include "base/log.h"

namespace parlour {
namespace {

std::vector<std::string> layerNames{SortingLayers::kDefault};
/// Each is told of once: a drawable asks for its layer every frame.
std::set<std::string, std::less<>> unknownNames;

}  // namespace

void SortingLayers::Describe(TypeBuilder<SortingLayers>& type) {
  type.StaticProperty("names", &Names).Static("IndexOf", &IndexOf).Names("name");
}

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (std::ranges::count(names, kDefault) == 0) names.insert(names.begin(), kDefault);
  layerNames = std::move(names);
  unknownNames.clear();
}

std::vector<std::string> SortingLayers::Names() { return layerNames; }

int SortingLayers::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(layerNames, name);
  if (found != layerNames.end()) return static_cast<int>(found - layerNames.begin());
  // An empty name is the default layer's too.
  if (!name.empty() && unknownNames.emplace(name).second) {
    Log::Warning("the sorting layer \"{}\" is not in the build setting sortingLayers, so it is drawn in \"{}\"", name,
                 kDefault);
  }
  return IndexOf(kDefault);
}

}  // namespace parlour
