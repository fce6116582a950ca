#pragma once

#include "platform/meta/engine_object.h"

namespace parlour {

/// Content that is shared rather than copied: a texture, a font, a clip. It ends with its last Ref, or when destroyed.
/// Any asset with saved fields can be authored as "<name>.asset.json": {"type": class name, field: value, ...}.
class Asset : public EngineObject {
  PARLOUR_CLASS(Asset, EngineObject, "Engine.Asset") {}

  /// Comes when its saved fields have been read from a file. Throws when they do not make sense.
  virtual void OnLoaded() {}

 protected:
  Asset() = default;
};

/// The base of the client's own assets.
class DataAsset : public Asset {
  PARLOUR_CLASS(DataAsset, Asset, "Engine.DataAsset") {}

 protected:
  DataAsset() = default;
};

}  // namespace parlour
