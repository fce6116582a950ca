#pragma once

#include <atomic>

#include "platform/device/input_system.h"
#include "platform/device/preferences.h"
#include "platform/device/window.h"
#include "platform/gui/canvas_system.h"
#include "platform/gui/events/event_system.h"
#include "platform/media/sound_system.h"
#include "platform/motion/tween_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "platform/web/transfer.h"
#include "player/application_folder.h"
#include "player/options.h"

namespace parlour {

/// The program: the world, the platform's systems and the loop.
class Player {
 public:
  /// Throws when a folder is unusable or there is nothing to draw on.
  explicit Player(const Options& options);
  ~Player();

  /// Loads the start scene and runs frames until the app quits, the frames asked for are done, or `interrupted` is set.
  /// Returns the exit status that the app asked for, 0 unless it asked for one.
  int Run(const std::atomic<bool>& interrupted);

 private:
  const Options _options;
  SteadyClock _clock;
  World _world;
  ApplicationFolder _folder;
  Preferences _preferences;
  WebSystem _web;

  // The systems. Within a phase of the frame they work in this order.
  Window _window;
  InputSystem _input{_world, &_window.Events()};
  SoundSystem _sounds{_world};
  EventSystem _events{_world};
  TweenSystem _tweens{_world};
  CanvasSystem _canvases{_world};
  RenderSystem _rendering{_world};
};

}  // namespace parlour
