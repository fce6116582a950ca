#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>

#include <fmt/format.h>

#include "base/files.h"
#include "service/sample_service.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace parlour {
namespace {

class SampleTest : public testing::Test {
 protected:
  /// Runs the sample against its service until it quits, and returns its log.
  std::string Play(const std::string& setting, const std::string& size) {
    const std::string program = ProgramPath("parlour");
    const std::string store = std::filesystem::path(program).parent_path().parent_path() / "sample/store";
    const LoopbackServer service([&](httplib::Server& server) { AddSampleRoutes(server, store); });
    Process player(
        WithBrowserSandbox({program, "--headless", "--size", size, "--fixed-step", "0.02", "--data", folder / "data",
                            "--set", "serverAddress=" + service.Url("/conf.txt"), "--set", setting}));
    EXPECT_EQ(player.Wait(), 0);
    ExpectNoProblems(player.Output());
    return player.Output();
  }

  const ScratchFolder folder;
};

TEST_F(SampleTest, TourVisitsEveryScreenWithoutAProblem) {
  EXPECT_THAT(Play("tour=" + folder.Path(), "750x1334"), testing::HasSubstr("the tour is complete"));
  EXPECT_TRUE(FileExists(folder / "lobby.png"));
}

TEST_F(SampleTest, RandomTapsAndReloadsCauseNoProblemAndNoGrowth) {
  constexpr int kRounds = 100;
  const std::string log = Play(fmt::format("monkey={}", kRounds), "250x445");
  // Each round logs the player's resident memory, then taps a screen open, plays on it and reloads the scene.
  std::map<int, int> residentKiB;
  const std::regex line(R"(round (\d+): (\d+) KiB)");
  for (auto match = std::sregex_iterator(log.begin(), log.end(), line); match != std::sregex_iterator(); ++match) {
    residentKiB[std::stoi((*match)[1])] = std::stoi((*match)[2]);
  }
  ASSERT_EQ(residentKiB.size(), kRounds);
  // Caches fill in the first rounds. After them nothing grows, even over 300 rounds: the figure only swings, by some
  // 12 MiB, as the allocator takes pages and gives them back.
  if (kResidentMemoryIsThePlayers) {
    EXPECT_LT(residentKiB[kRounds] - residentKiB[kRounds / 2], 16 * 1024);
  }
}

}  // namespace
}  // namespace parlour
