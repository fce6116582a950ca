/*
 * Measures the application as a player meets it: real processes are started against a local store,
 * and their output tells how far they have come. One benchmark downloads an update, and two time a
 * start up to the word "ready", for the application and for a bare window. CompareLists alone runs
 * within this process and times the comparison of two version lists.
 */
#include <fmt/core.h>

#include "base/files.h"
#include "client/resources/version_list.h"
#include "figures.h"
#include "support/test_app.h"
#include "support/test_store.h"

namespace parlour {
namespace {

constexpr int kUpdateFileCount = 1000;

/// The sample's own application, with its update window, paced as a player's would be.
std::vector<std::string> PlayerOn(const TestStore& store, const ScratchFolder& data) {
  return {ProgramPath("parlour"), "--headless", "--data", data.Path(), "--set", "serverAddress=" + store.ConfigUrl()};
}

double NumberAfter(const std::string& text, std::string_view label) {
  // stod skips leading blanks and stops at the first character that is no part of a number, so
  // "VmHWM:   5120 kB" gives 5120.
  return std::stod(text.substr(text.find(label) + label.size()));
}

void Update(benchmark::State& state) {
  TestStore::Files files{
      {"/lua/init/main.lua", "print('frames ' .. Engine.Time.frameCount) Engine.Application.Quit()"}};
  // Counting starts at 1 because main.lua is the first of the 1,000 files.
  for (int i = 1; i < kUpdateFileCount; ++i)
    files[fmt::format("/files/{}", i)] = std::string(16 << 10, static_cast<char>(i));
  TestStore store;
  store.Publish(files);
  const ScratchFolder data;
  for (auto _ : state)
    state.counters["framesPerFile"] = NumberAfter(OutputOf(PlayerOn(store, data)), "frames ") / kUpdateFileCount;
  state.counters["connections"] = static_cast<double>(store.ConnectionCount());
}
// A single run, because the data folder then holds the update and a second run would have nothing
// to fetch.
BENCHMARK(Update)->Iterations(1)->Repetitions(1);

void CompareLists(benchmark::State& state) {
  VersionList remote, local;
  for (int i = 0; i < state.range(); ++i) {
    const std::string name = fmt::format("/Android/AssetDataBytes/AssetBundle/{}.bytes", i);
    // Of every ten names, the one ending in 0 is missing from the remote list, 1 from the local
    // one, 2 has differing digests, and the other seven agree. Lists built from 2,000 names thus
    // hold 200 of each difference.
    if (i % 10 != 0) remote.Add(name, fmt::format("{:032}", i), 0);
    if (i % 10 != 1) local.Add(name, fmt::format("{:032}", i % 10 == 2 ? 0 : i), 0);
  }
  for (auto _ : state) benchmark::DoNotOptimize(CompareVersionLists(remote, local));
}
BENCHMARK(CompareLists)->Arg(2'000)->Arg(20'000);

void TimeUntilReady(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    Process process(command);
    process.WaitForOutput("ready");
    // The clock stops as soon as "ready" is seen, so neither reading the memory nor ending the
    // process counts.
    state.PauseTiming();
    // VmHWM is the peak resident memory in kB. It has to be read while the process lives, hence
    // before the signal.
    state.counters["memory"] = NumberAfter(ReadFile(fmt::format("/proc/{}/status", process.Id())), "VmHWM:");
    process.Signal(SIGKILL);
    process.Wait();
    state.ResumeTiming();
  }
}

/// A start takes a tenth of a second or so, and varies by several per cent from one to the next.
constexpr int kStarts = 6;

void BareStart(benchmark::State& state) { TimeUntilReady(state, {ProgramPath("bare_window")}); }
BENCHMARK(BareStart)->Iterations(kStarts);

void WarmStart(benchmark::State& state) {
  TestStore store;
  store.Publish({{"/lua/init/main.lua", "print 'ready'"}});
  const ScratchFolder data;
  // An untimed first start fills the data folder, which makes the timed ones below warm.
  Process(PlayerOn(store, data)).WaitForOutput("ready");
  TimeUntilReady(state, PlayerOn(store, data));
}
BENCHMARK(WarmStart)->Iterations(kStarts);

// Ten times the records may take up to 20 times as long, which leaves room for sorting but not for
// comparing each record with every other, about 100 times the work.
const Figure kFigures[] = {
    {"frames for each file of an update of 1,000", "Update:framesPerFile", 2},
    {"connections for that update", "Update:connections", 1},
    {"comparing lists of 20,000 records, to lists of 2,000", "CompareLists/20000", 20, "CompareLists/2000"},
    {"a warm start to init/main, to a bare window's first frame", "WarmStart", 2, "BareStart"},
    {"its memory, to the bare window's", "WarmStart:memory", 1.4, "BareStart:memory"},
};

}  // namespace
}  // namespace parlour
