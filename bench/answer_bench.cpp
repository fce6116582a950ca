#include <thread>

#include "client/net/www_operation.h"
#include "figures.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace parlour {
namespace {

/// A game-API answer of 50 MB: JSON, in part Chinese.
std::string LargeAnswer() {
  std::string answer = "[";
  while (answer.size() < 50 << 20) answer += R"({"seat": 3, "name": "东风", "tiles": [11, 12, 13, 27]}, )";
  return answer + "{}]";
}

/// The text of a finished answer, as a script reads it on the main thread.
void AnswerText(benchmark::State& state) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  const ScratchFolder folder;
  const auto request = New<PolledRequest>("file://" + folder.Write("answer.json", LargeAnswer()));
  while (!request->IsDone()) std::this_thread::yield();
  const auto operation = New<WWWOperation>(request);
  for (auto _ : state) benchmark::DoNotOptimize(operation->text());
}
BENCHMARK(AnswerText)->Unit(benchmark::kMillisecond);

void AnswerCopy(benchmark::State& state) {
  const std::string answer = LargeAnswer();
  for (auto _ : state) {
    std::string copy(answer);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(AnswerCopy)->Unit(benchmark::kMillisecond);

/// Small answers on one kept connection, each head and body sent as two writes with `between` between them.
void KeptAnswers(benchmark::State& state, std::string_view between) {
  const ManualClock clock;
  World world(clock, 1.0 / 60);
  const std::string answer = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}{{}}", between);
  const RawServer server([&](const std::string&) { return answer; }, true);
  for (auto _ : state) {
    const auto request = New<PolledRequest>(server.Url("/"));
    while (!request->IsDone()) std::this_thread::yield();
  }
}

/// As a server that keeps Nagle's rule sends them: the body waits until the head is acknowledged.
void HeldAnswers(benchmark::State& state) { KeptAnswers(state, RawServer::kHeld); }
BENCHMARK(HeldAnswers)->Unit(benchmark::kMicrosecond);

void WholeAnswers(benchmark::State& state) { KeptAnswers(state, ""); }
BENCHMARK(WholeAnswers)->Unit(benchmark::kMicrosecond);

const Figure kHeld("an answer whose body waits for its head to be acknowledged, to one sent whole", "HeldAnswers", 3,
                   "WholeAnswers");
const Figure kText("the text of a 50 MB answer, to a copy of its bytes", "AnswerText", 3, "AnswerCopy");

}  // namespace
}  // namespace parlour
