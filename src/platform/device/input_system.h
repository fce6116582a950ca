#pragma once

#include <optional>

#include "base/signal.h"

union SDL_Event;

namespace parlour {

class World;

/// Moves Input on at the start of every frame. One exists at a time; it is made after the window, whose events it
/// takes, and before the systems that read the input.
class InputSystem {
 public:
  /// Without a window there is only what InputFeed is given.
  explicit InputSystem(World& world, Signal<const SDL_Event&>* windowEvents = nullptr);
  ~InputSystem();

 private:
  void Translate(const SDL_Event& event);
  void TranslateFinger(const SDL_Event& event);

  /// The device's name for each finger that is down, by the finger's number; the lowest free number is used again.
  std::vector<std::optional<int64_t>> _fingers;
  Connection _frame;
  Connection _events;
};

}  // namespace parlour
