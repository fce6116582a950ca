#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace parlour {

/// What Parlour's own code throws. The text is written for the script author who will read it in the log.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// An error raised by a script, with the script's stack at that moment.
class ScriptError : public Error {
 public:
  ScriptError(const std::string& text, std::string trace) : Error(text), _trace(std::move(trace)) {}
  const std::string& Trace() const { return _trace; }

 private:
  std::string _trace;
};

/// Stands in every recursion whose depth outside input decides, and throws before the native stack runs out.
class NestingGuard {
 public:
  NestingGuard();
  ~NestingGuard();
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

}  // namespace parlour
