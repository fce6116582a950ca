/*
 * Drives the world frame by frame, paced by the steady clock or, with a fixed step, as fast as it
 * will go; the destructor quits the world first and then unloads the bundles still open.
 */
#include "player/player.h"

#include <thread>

#include "client/host/startup/client.h"
#include "platform/assets/asset_bundle.h"
#include "platform/device/application.h"
#include "platform/device/build_settings.h"

namespace parlour {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

Player::Player(const Options& options)
    : _options(options),
      _world(_clock, options.fixedStep),
      _folder(options),
      _preferences(fmt::format("{}/{}", Application::PersistentDataPath(), Preferences::kFileName)),
      _window(BuildSettings::Get("productName", "Parlour"), options.width, options.height, options.headless) {}

Player::~Player() {
  _world.Quit();
  for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) bundle->Unload(true);
  Object::Collect();
}

int Player::Run(const std::atomic<bool>& interrupted) {
  PrepareClient();
  _folder.LoadStartScene();
  double due = _clock.Seconds();
  // An empty `frames` equals no frame number, so without it this test never ends the loop.
  while (!interrupted && !_world.QuitRequested() && GameTime::Frame() != _options.frames) {
    if (!_options.fixedStep) {
      // When the frame is late this duration is negative and the sleep returns at once.
      std::this_thread::sleep_for(std::chrono::duration<double>(due - _clock.Seconds()));
      // A late frame moves the schedule, so that the next ones do not rush to catch up.
      due = std::max(due + kFrameSeconds, _clock.Seconds());
    }
    _world.Step();
  }
  return _world.ExitStatus();
}

}  // namespace parlour
