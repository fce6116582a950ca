#include <gmock/gmock.h>

#include <filesystem>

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

TEST_F(SampleTest, RandomTapsAndReloadsCauseNoProblem) {
  EXPECT_THAT(Play("monkey=6", "250x445"), testing::HasSubstr("round 6:"));
}

}  // namespace
}  // namespace parlour
