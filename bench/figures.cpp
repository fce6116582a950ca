#include "figures.h"

#include <fmt/core.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "player/catalog.h"

namespace parlour {
namespace {

std::atomic<size_t> allocations = 0;

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (run.error_occurred) {
        fmt::print("{} failed: {}\n", name, run.error_message);
        ++_misses;
        continue;
      }
      KeepBest(name, run.real_accumulated_time / static_cast<double>(run.iterations));
      for (const auto& [counter, value] : run.counters) KeepBest(name + ":" + counter, value);
    }
  }

  /// True when every figure that was measured is within its bound.
  bool PrintFigures() {
    for (const auto& [name, best] : _best) {
      if (name.find(':') == name.npos) fmt::print("{:>14.3f} us  {}\n", best * 1e6, name);
    }
    fmt::print("\n{:>10} {:>8}\n", "measured", "bound");
    for (const Figure& figure : Figures()) {
      if (!_best.contains(figure.measure) || (!figure.baseline.empty() && !_best.contains(figure.baseline))) continue;
      const double value = _best[figure.measure] / (figure.baseline.empty() ? 1 : _best[figure.baseline]);
      const bool holds = value <= figure.bound;
      fmt::print("{:>10.3f} {:>8g}  {}  {}\n", value, figure.bound, holds ? "ok  " : "MISS", figure.title);
      _misses += !holds;
    }
    return _misses == 0;
  }

 private:
  void KeepBest(const std::string& name, double value) {
    double& best = _best.try_emplace(name, value).first->second;
    best = std::min(best, value);
  }

  std::map<std::string, double> _best;
  int _misses = 0;
};

}  // namespace

Figure::Figure(std::string title, std::string measure, double bound, std::string baseline)
    : title(std::move(title)), measure(std::move(measure)), bound(bound), baseline(std::move(baseline)) {
  Figures().push_back(*this);
}

size_t AllocationCount() { return allocations; }

}  // namespace parlour

// The sanitizers bring their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(size_t size) {
  parlour::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

int main(int argc, char** argv) {
  // Every block comes from the heap and stays there once freed. Else a block of 50 MB gets fresh pages, which cost
  // more than copying into them, or reuses some, as the order of the benchmarks before it decides: a figure and its
  // baseline would then be measured on different memory.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  std::vector<const char*> arguments{argv[0], "--benchmark_repetitions=9", "--benchmark_min_time=0.1",
                                     "--benchmark_enable_random_interleaving=true"};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, const_cast<char**>(arguments.data()));
  parlour::FillCatalog();

  parlour::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.PrintFigures() ? 0 : 1;
}
