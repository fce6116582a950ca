#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "platform/render/bitmap.h"
#include "service/sample_service.h"
#include "support/loopback_server.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The game that docs/first-game.md builds, played as the page plays it.
class FirstGameTest : public testing::Test {
 protected:
  FirstGameTest() {
    std::filesystem::copy(SourcePath("docs/first"), folder / "source", std::filesystem::copy_options::recursive);
  }

  /// Packs the sources and plays them to the end against the sample's servers; returns the log.
  std::string PackAndPlay(int exitStatus = 0) {
    OutputOf({ProgramPath("parlour_pack"), folder / "source", folder / "out"});
    const LoopbackServer service([&](httplib::Server& server) { AddSampleRoutes(server, folder / "out/store"); });
    CreateFolder(folder / "shots");
    // A check that never quits ends with the frames, and with the status 0.
    Process player({ProgramPath("parlour"), "--app", folder / "out/app", "--data", folder / "data", "--headless",
                    "--fixed-step", "0.02", "--frames", "3000", "--set", "serverAddress=" + service.Url("/conf.txt"),
                    "--set", "check=" + folder / "shots"});
    EXPECT_EQ(player.Wait(), exitStatus);
    if (!exitStatus) ExpectNoProblems(player.Output());
    return player.Output();
  }

  Bitmap Shot(const std::string& name) const { return Bitmap::Decode(ReadFile(folder / ("shots/" + name + ".png"))); }

  const ScratchFolder folder;
};

TEST_F(FirstGameTest, ItsButtonsOpenASecondViewThatAsksTheServerAndAChangedScriptIsFetchedAlone) {
  EXPECT_THAT(PackAndPlay(), HasSubstr("the server says: 欢迎来到雀馆。"));
  // From the lower left of a 750 by 1334 screen.
  const Bitmap hello = Shot("hello");
  EXPECT_THAT(hello.At(20, 20), IsColor("#2a9d8f"));
  EXPECT_THAT(hello.At(230, 567), IsColor("#e9c46a"));
  const Bitmap second = Shot("second");
  EXPECT_THAT(second.At(20, 20), IsColor("#134039", 8));
  EXPECT_THAT(second.At(110, 447), IsColor("#e9c46a"));
  // The picture that the script sets, in the middle of the panel.
  EXPECT_THAT(second.At(375, 567), IsColor("#e63946"));
  EXPECT_THAT(second.At(375, 513), IsColor("#ffffff"));
  EXPECT_THAT(second.At(640, 447), IsColor("#e63946"));

  const std::string main = folder / "source/store/lua/init/main.lua";
  std::string script = ReadFile(main);
  script.replace(script.find("Hello, Parlour"), 14, "Hello again");
  WriteFile(main, script);
  const std::string log = PackAndPlay();
  EXPECT_THAT(log, HasSubstr("/lua/init/main.lua"));
  EXPECT_THAT(log, Not(HasSubstr("/lua/check.lua")));
  EXPECT_THAT(log, Not(HasSubstr("ui.bytes")));
}

TEST_F(FirstGameTest, AStepOfTheCheckThatFailsEndsTheRunWithAFailingStatus) {
  const std::string check = folder / "source/store/lua/check.lua";
  std::string script = ReadFile(check);
  const std::string close = R"(tap(second.root.transform:Find "Panel/Close"))";
  script.erase(script.find(close), close.size());
  WriteFile(check, script);
  EXPECT_THAT(PackAndPlay(1),
              AllOf(HasSubstr("[Error] the check failed: check.lua:"), HasSubstr("the second view did not close")));
}

}  // namespace
}  // namespace parlour
