/*
 * Finishes loads that were begun earlier. A bundle is read and checked in the future's task but
 * opened in Bundle(), on the thread that asks; an asset is loaded wholly in Result(). IsDone calls
 * these itself, so polling completes a load.
 */
#include "platform/assets/asset_loads.h"

#include "base/log.h"
#include "platform/assets/loading_priority.h"

namespace parlour {

void AssetBundleLoad::Describe(TypeBuilder<AssetBundleLoad, AsyncOperation>& type) {
  type.Property("bundle", &AssetBundleLoad::Bundle);
}

AssetBundleLoad::AssetBundleLoad(std::string origin, Reader read, std::launch launch)
    : _origin(std::move(origin)), _archive(std::async(launch, [read = std::move(read), priority = loadingPriority] {
        // A deferred read runs on the asking thread, and the main thread has to keep its own
        // priority.
        if (!IsMainThread()) SetPriorityOfThisThread(priority);
        return read();
      })) {}

bool AssetBundleLoad::IsDone() {
  if (!_archive.valid()) return true;
  if (GameTime::Frame() == _firstFrame) return false;
  if (_archive.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
  Bundle();
  return true;
}

Ref<AssetBundle> AssetBundleLoad::Bundle() {
  try {
    // get() leaves the future invalid even when it throws, so a failure is logged once and later
    // calls give none.
    if (_archive.valid()) _bundle = AssetBundle::Open(_archive.get());
  } catch (const std::exception& error) {
    Log::Error("cannot load the bundle {}: {}", _origin, error.what());
  }
  return _bundle;
}

void AssetLoad::Describe(TypeBuilder<AssetLoad, AsyncOperation>& type) { type.Property("asset", &AssetLoad::Result); }

AssetLoad::AssetLoad(AssetBundle& bundle, std::string name, const TypeInfo& type)
    : _bundle(&bundle), _name(std::move(name)), _type(type) {}

bool AssetLoad::IsDone() {
  if (GameTime::Frame() != _firstFrame) Result();
  return _done;
}

Ref<EngineObject> AssetLoad::Result() {
  // Marked done first, so a load that throws is not tried again.
  if (!std::exchange(_done, true) && _bundle) Guarded([&] { _asset = _bundle->LoadAsset(_name, _type); });
  return _asset;
}

}  // namespace parlour
