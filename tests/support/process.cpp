/*
 * Starts a child program whose standard output and error share one pipe, and gathers what it
 * prints in _output. ReadMore is the single reader: WaitForOutput calls it until a text turns up,
 * Wait until the pipe ends. _pid is nonzero while the child is still to be reaped, and Signal,
 * Wait and the destructor go by that. Nothing drains the pipe between these calls, so a child that
 * prints much may block until the test waits again.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "base/error.h"

namespace parlour {
namespace {

// Counts anew with each poll, so it bounds one silence and not the whole run: a child that prints
// every 100 seconds is never cut off.
constexpr int kLongestSilenceMilliseconds = 120'000;

// The pointers borrow from `texts`, which must outlive their use. `more` is an array ended by a
// null, such as environ.
std::vector<char*> Pointers(const std::vector<std::string>& texts, char* const* more = nullptr) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  for (; more && *more; ++more) pointers.push_back(*more);
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  int ends[2];
  // With O_CLOEXEC, no other child started meanwhile inherits the writing end and holds this pipe
  // open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int error = posix_spawnp(&_pid, command[0].c_str(), &actions, nullptr, Pointers(command).data(),
                                 Pointers(environment, environ).data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a writing end, read would never report the end.
  close(ends[1]);
  _pipe = ends[0];
  if (error != 0) throw Error("cannot start {}", command[0]);
}

Process::~Process() {
  Signal(SIGKILL);
  if (_pid) waitpid(_pid, nullptr, 0);
  close(_pipe);
}

bool Process::ReadMore() {
  pollfd readable{_pipe, POLLIN};
  if (poll(&readable, 1, kLongestSilenceMilliseconds) == 0) throw Error("the process hangs after:\n{}", _output);
  char piece[4096];
  const ssize_t size = TEMP_FAILURE_RETRY(read(_pipe, piece, sizeof piece));
  if (size > 0) _output.append(piece, size);
  return size > 0;
}

void Process::WaitForOutput(std::string_view text) {
  while (_output.find(text) == _output.npos) {
    if (!ReadMore()) throw Error("the process ended without printing \"{}\":\n{}", text, _output);
  }
}

int Process::Wait() {
  if (!_pid) return _exitCode;
  while (ReadMore()) continue;
  int status = 0;
  // Comes after the pipe has ended, since a child blocked on a full pipe would never exit.
  waitpid(_pid, &status, 0);
  // A later Wait returns the stored code, and Signal can't hit a stranger that was given the same
  // number.
  _pid = 0;
  // An exit with 3 gives 3; death by SIGKILL gives -9.
  return _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Process::Signal(int signal) const {
  if (_pid) kill(_pid, signal);
}

std::string OutputOf(const std::vector<std::string>& command) {
  Process process(command);
  if (process.Wait() != 0) throw Error("{} failed:\n{}", command[0], process.Output());
  return process.Output();
}

std::vector<std::string> WithBrowserSandbox(const std::vector<std::string>& command) {
  std::vector<std::string> wrapped{"bwrap", "--die-with-parent"};
  for (const auto& entry : std::filesystem::directory_iterator("/")) {
    // Asked first, because is_directory follows links: a link to a folder would otherwise be bound
    // as a folder.
    if (entry.is_symlink()) {
      wrapped.insert(wrapped.end(), {"--symlink", std::filesystem::read_symlink(entry), entry.path()});
    } else if (entry.is_directory()) {
      wrapped.insert(wrapped.end(), {"--dev-bind", entry.path(), entry.path()});
    }
  }
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

}  // namespace parlour
