#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/gui/text/system_fonts.h"
#include "player/player.h"

namespace {

constexpr int kCannotStart = 2;

std::atomic<bool> interrupted = false;

/// SIGINT and SIGTERM, which ask the player to quit, are blocked from the start, before any other thread is made, so
/// that every thread keeps them blocked, and one thread waits for them. No handler then runs at a moment of the
/// signal's choosing: the thread checker, which runs handlers late, lost some that way.
void WatchQuitSignals() {
  static sigset_t quitSignals;
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGINT);
  sigaddset(&quitSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
  // The programs that the player starts, such as the browser's, take them as programs do.
  pthread_atfork(nullptr, nullptr, [] { pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr); });
  std::thread([] {
    int signal = 0;
    sigwait(&quitSignals, &signal);
    interrupted = true;
    // A second one ends a process that a script keeps from quitting, in a frame or in its quit.
    sigwait(&quitSignals, &signal);
    pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
    std::raise(signal);
  }).detach();
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  WatchQuitSignals();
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
