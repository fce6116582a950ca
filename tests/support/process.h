#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace parlour {

/// A child process, with its standard output and error read together. It is killed when this object goes.
/// Waiting throws when the process takes absurdly long.
class Process {
 public:
  /// The program is looked for on the PATH. `environment` holds NAME=VALUE entries to add.
  explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Throws when the process ends without printing it.
  void WaitForOutput(std::string_view text);
  /// The exit code, or the negated number of the signal that ended it.
  int Wait();
  void Signal(int signal) const;
  pid_t Id() const { return _pid; }
  const std::string& Output() const { return _output; }

 private:
  bool ReadMore();

  pid_t _pid = 0;
  int _pipe = -1;
  int _exitCode = 0;
  std::string _output;
};

/// Runs the command to its end and returns what it printed. Throws when it fails.
std::string OutputOf(const std::vector<std::string>& command);

/// The command, run so that it sees the folders of "/" but not the files there. One of those may be the mark of a
/// container, beside which the browser would not use its sandbox and the player therefore opens no page.
std::vector<std::string> WithBrowserSandbox(const std::vector<std::string>& command);

}  // namespace parlour
