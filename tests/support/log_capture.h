#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace parlour {

/// Listens to the log. A test fails when it ends with a problem (an error, an assertion or an exception) not taken.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // Each gives the texts logged since it was last called.
  std::vector<std::string> TakeProblems();
  /// Information and warnings.
  std::vector<std::string> TakeMessages();

 private:
  std::mutex _mutex;
  std::vector<std::string> _problems;
  std::vector<std::string> _messages;
  Connection _connection;
};

}  // namespace parlour
