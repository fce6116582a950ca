#include <csignal>
#include <cstdio>

#include "platform/gui/text/system_fonts.h"
#include "player/player.h"

namespace {

constexpr int kCannotStart = 2;

std::atomic<bool> interrupted = false;

void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = true; };
  // A second signal ends a process that a script keeps from quitting.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  CatchSignals();
  try {
    const auto options = parlour::ParseOptions(argc, argv);
    if (!options) return 0;
    parlour::ListSystemFontsAhead();
    return parlour::Player(*options).Run(interrupted);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "parlour: %s\n", error.what());
    return kCannotStart;
  }
}
