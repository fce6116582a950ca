#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Speed is judged by ratios between benchmarks of one run, never by absolute times. Each benchmark is repeated, in
// random order among the others, and its best repetition counts.

namespace parlour {

/// A bound on a measure: a benchmark's name for its real time, or "name:counter" for one of its counters.
/// Define these as constants beside their benchmarks.
struct Figure {
  /// `measure` is at most `bound` times `baseline`.
  Figure(std::string title, std::string measure, double bound, std::string baseline);
  /// `measure` is at most `bound`.
  Figure(std::string title, std::string measure, double bound)
      : Figure(std::move(title), std::move(measure), bound, "") {}

  std::string title;
  std::string measure;
  double bound;
  std::string baseline;
};

/// How often this process has called operator new.
size_t AllocationCount();

}  // namespace parlour
