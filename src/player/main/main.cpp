#include <pthread.h>

#include <csignal>
#include <cstdio>

#include "platform/gui/text/system_fonts.h"
#include "player/player.h"

namespace {

constexpr int kCannotStart = 2;

/// SIGINT and SIGTERM, which ask the player to quit. They are blocked from the start, before any thread is made, so
/// that every thread keeps them blocked, and the main loop takes them between frames. No handler then runs at a
/// moment of the signal's choosing: the thread checker, which runs handlers late, lost some that way.
sigset_t quitSignals;

void BlockQuitSignals() {
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGINT);
  sigaddset(&quitSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
  // The programs that the player starts, such as the browser's, take them as programs do.
  pthread_atfork(nullptr, nullptr, [] { pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr); });
  std::signal(SIGPIPE, SIG_IGN);
}

/// After the first, the main thread takes them as they come: a second one ends a process that a script keeps from
/// quitting.
bool TakeQuitSignal() {
  constexpr timespec kNoWait{};
  if (sigtimedwait(&quitSignals, nullptr, &kNoWait) < 0) return false;
  pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BlockQuitSignals();
  try {
    const auto options = parlour::ParseOptions(argc, argv);
    if (!options) return 0;
    parlour::ListSystemFontsAhead();
    return parlour::Player(*options).Run(TakeQuitSignal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "parlour: %s\n", error.what());
    return kCannotStart;
  }
}
