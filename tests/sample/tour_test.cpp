#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "service/sample_service.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace parlour {
namespace {

TEST(Sample, TourVisitsEveryScreenWithoutAProblem) {
  const std::string program = ProgramPath("parlour");
  const std::string store = std::filesystem::path(program).parent_path().parent_path() / "sample/store";
  const LoopbackServer service([&](httplib::Server& server) { AddSampleRoutes(server, store); });
  const ScratchFolder folder;
  Process player(WithBrowserSandbox({program, "--headless", "--fixed-step", "0.02", "--data", folder / "data", "--set",
                                     "serverAddress=" + service.Url("/conf.txt"), "--set", "tour=" + folder.Path()}));

  EXPECT_EQ(player.Wait(), 0);
  ExpectNoProblems(player.Output());
  EXPECT_THAT(player.Output(), testing::HasSubstr("the tour is complete"));
  EXPECT_TRUE(FileExists(folder / "lobby.png"));
}

}  // namespace
}  // namespace parlour
