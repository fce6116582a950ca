/*
 * Opens an SDL window with an OpenGL ES 3 context and serves it from two phases of the World's
 * frame. Input applies the screen settings and then drains SDL's events; Present swaps the
 * buffers. The members' order matters: SDL starts before the window, and the window exists before
 * its context. Destruction runs the other way, so the frame callbacks are cut first and SDL quits
 * last.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/device/screen_settings.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

ScreenOrientation orientationFollowed = ScreenOrientation::Automatic;

SDL_Window* OpenWindow(const std::string& title, int width, int height) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
  if (!window) throw Error("cannot open a window: {}", SDL_GetError());
  return window;
}

/// Only once for each change of the setting, because a window manager may refuse.
bool MustTurn(SDL_Window* window) {
  if (std::exchange(orientationFollowed, ScreenSettings::orientation) == ScreenSettings::orientation) return false;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // A 750 by 1334 window turns for Landscape but not for Portrait; a square one, or Automatic,
  // leaves it alone.
  return (ScreenSettings::orientation == ScreenOrientation::Portrait && width > height) ||
         (ScreenSettings::orientation == ScreenOrientation::Landscape && width < height);
}

/// Swaps its sides. A surface off screen cannot change its size, so another takes its place.
void Turn(std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>& window, SDL_GLContext context) {
  int width = 0;
  int height = 0;
  // The two results are taken crosswise: 750 by 1334 comes back as width 1334 and height 750.
  SDL_GetWindowSize(window.get(), &height, &width);
  if (SDL_GetCurrentVideoDriver() != std::string_view("offscreen")) {
    return SDL_SetWindowSize(window.get(), width, height);
  }
  // The old window lives until its successor is open, as it supplies the title. The context
  // outlives it and must be bound to the new one. A pointer from Native() is good only until here.
  window.reset(OpenWindow(SDL_GetWindowTitle(window.get()), width, height));
  SDL_GL_MakeCurrent(window.get(), context);
}

}  // namespace

Window::Video::Video(bool headless) {
  // SDL reads hints when a subsystem starts, so they precede the call below.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot reach the display: {}", SDL_GetError());
}

// Ends every SDL subsystem, not just video, so other users of SDL must be finished by then.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, int width, int height, bool headless)
    : _video(headless),
      _window(OpenWindow(title, width, height), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) throw Error("cannot start OpenGL ES 3: {}", SDL_GetError());
  // The player paces the frames itself.
  SDL_GL_SetSwapInterval(0);
  MeasureScreen();
  _input = World::Current().On(FramePhase::Input).Connect([this] { Pump(); });
  _present = World::Current().On(FramePhase::Present).Connect([this] { SDL_GL_SwapWindow(_window.get()); });
}

// Both go back together, so that a later Window neither inherits this one's orientation nor sees a
// change to follow.
Window::~Window() { ScreenSettings::orientation = orientationFollowed = ScreenOrientation::Automatic; }

void Window::Pump() {
  ScreenSettings::sleepTimeout == SleepTimeout::Never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  if (MustTurn(_window.get())) {
    Turn(_window, _context.get());
    // Measured at once, without waiting for a size event, so that Screen is right for the rest of
    // the frame.
    MeasureScreen();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL_Event is a union: its window part means something only for window events, so others
    // count as no change.
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT) World::Current().RequestQuit();
    if (event.type == SDL_APP_LOWMEMORY) DeviceInfo::LowMemory().RaiseGuarded({});
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SetFocus(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().SetFocus(false);
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
    // Listeners come last, and find Screen and the focus already up to date.
    _events.Emit(event);
  }
}

void Window::MeasureScreen() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  Screen::SetSize(width, height);
}

}  // namespace parlour
