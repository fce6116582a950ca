#pragma once

#include <memory>
#include <string>

#include "base/signal.h"

struct SDL_Window;
union SDL_Event;

namespace parlour {

/// The window, or a surface off screen, with an OpenGL ES 3 context that stays current on the main thread for as long
/// as it lives. It keeps Screen up to date, passes focus and closing on to the World, and shows each finished frame.
/// Made after the World and before every system that draws.
class Window {
 public:
  /// Throws when no context can be had. Headless, sound goes to no device either.
  Window(const std::string& title, int width, int height, bool headless);
  ~Window();

  /// Raised for every event, first thing in FramePhase::Input.
  Signal<const SDL_Event&>& Events() { return _events; }
  SDL_Window* Native() const { return _window.get(); }

 private:
  struct Video {
    explicit Video(bool headless);
    ~Video();
  };

  void Pump();
  void MeasureScreen();

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  Signal<const SDL_Event&> _events;
  Connection _input;
  Connection _present;
};

}  // namespace parlour
