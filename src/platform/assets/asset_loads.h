#pragma once

#include <future>

#include "platform/assets/asset_bundle.h"
#include "platform/scene/game_time.h"
#include "platform/scene/resumable.h"

// Neither load is done in the frame that began it, unless its result is asked for: that finishes it at once.

namespace parlour {

/// A bundle that is being read and checked on a worker thread.
class AssetBundleLoad final : public AsyncOperation {
  PARLOUR_CLASS(AssetBundleLoad, AsyncOperation, "Engine.AssetBundleLoad");

  using Reader = std::function<BundleArchive()>;
  /// `origin` is for the log.
  AssetBundleLoad(std::string origin, Reader read, std::launch launch);

  bool IsDone() override;
  /// None, with the cause logged, when it could not be loaded.
  Ref<AssetBundle> Bundle();

 private:
  const int64_t _firstFrame = GameTime::Frame();
  std::string _origin;
  std::future<BundleArchive> _archive;
  Ref<AssetBundle> _bundle;
};

class AssetLoad final : public AsyncOperation {
  PARLOUR_CLASS(AssetLoad, AsyncOperation, "Engine.AssetLoad");

  AssetLoad(AssetBundle& bundle, std::string name, const TypeInfo& type);

  bool IsDone() override;
  /// None when it is missing, when its bundle has been unloaded meanwhile, or, with the cause logged, when it is
  /// damaged.
  Ref<EngineObject> Result();

 private:
  const int64_t _firstFrame = GameTime::Frame();
  Ref<AssetBundle> _bundle;
  std::string _name;
  const TypeInfo& _type;
  Ref<EngineObject> _asset;
  bool _done = false;
};

}  // namespace parlour
