#include "platform/scene/layers.h"

#include <algorithm>

namespace parlour {
namespace {

std::array<std::string, Layers::kCount> layerNames{"Default", "", "", "", "", "UI"};

}  // namespace

void Layers::Describe(TypeBuilder<Layers>& type) {
  type.Static("NameOf", &NameOf)
      .Names("layer")
      .Static("Find", &Find)
      .Names("name")
      .Static("MaskOf", &MaskOf)
      .Names("names");
}

void Layers::SetName(int layer, std::string name) { layerNames[CheckIndex(layer, kCount)] = std::move(name); }

const std::string& Layers::NameOf(int layer) { return layerNames[CheckIndex(layer, kCount)]; }

int Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(layerNames, name);
  return name.empty() || found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

int Layers::MaskOf(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const std::string& name : names) {
    if (const int layer = Find(name); layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace parlour
