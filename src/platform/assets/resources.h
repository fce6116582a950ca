#pragma once

#include "platform/assets/asset_bundle.h"

namespace parlour {

/// The application's built-in assets: the bundle "resources", which the player opens at its start.
class Resources {
  PARLOUR_STATIC_CLASS(Resources, "Engine.Resources");

  static constexpr const char* kBundleName = "resources";

  /// None when there is no such asset.
  static Ref<EngineObject> Load(const std::string& path, const TypeInfo& type = TypeOf<EngineObject>());
  template <class T>
  static Ref<T> Load(const std::string& path) {
    return Cast<T>(Load(path, TypeOf<T>()));
  }
};

}  // namespace parlour
