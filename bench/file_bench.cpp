/*
 * Samples the heap from a second thread while the main one hashes and zips a large file, and
 * reports the highest rise over the start. A bound of 2 MiB for a 64 MiB file holds only if the
 * file is handled in pieces.
 */
#include <malloc.h>

#include <filesystem>
#include <thread>

#include "base/digest.h"
#include "figures.h"
#include "platform/assets/zip_file.h"
#include "support/scratch_folder.h"

namespace parlour {
namespace {

double HeapInUse() {
  const auto heap = mallinfo2();
  // mallinfo2 counts blocks from the arenas and blocks mapped on their own separately, so both are
  // added.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The most heap seen, the libraries' included, while a file of 64 MiB is hashed and zipped.
void LargeFile(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = folder.Write("file", "");
  std::filesystem::resize_file(path, 64 << 20);
  const double before = HeapInUse();
  double peak = before;
  std::jthread watcher([&](const std::stop_token& stop) {
    // Sampling once a millisecond can miss a shorter peak.
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      peak = std::max(peak, HeapInUse());
    }
  });
  for (auto _ : state) {
    DigestFile(DigestKind::Md5, path);
    ZipFile(folder / "file.zip").AddFile(path, 1, false, "", "");
  }
  // Assigning an empty jthread stops and joins the watcher, so peak is no longer being written
  // when it is read below.
  watcher = {};
  state.counters["MiB"] = (peak - before) / (1 << 20);
}
BENCHMARK(LargeFile);

const Figure kMemory("MiB of heap to hash and zip a file of 64 MiB", "LargeFile:MiB", 2);

}  // namespace
}  // namespace parlour
