/*
 * Runs the player with small Lua scripts that ask for ads and for age verification, and checks the
 * codes that reach the script's callbacks and the lines in the log. AppWithAds puts shared helpers
 * and the loading of the ad object in front of each script. One test runs without any back end,
 * the others with the sandbox ones, whose dialogs the script answers by tapping their buttons.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "support/test_app.h"

namespace parlour {
namespace {

using testing::HasSubstr;

// The note helper collects codes in the order of arrival, await lets frames pass until enough of
// them are there, and button waits for a dialog to appear before returning it. The script is
// joined to the same chunk, so it sees these locals.
TestApp AppWithAds(const std::string& script) {
  return TestApp::Client(R"(
    local codes = {}
    local function note(code) codes[#codes + 1] = code end
    local function await(count)
      while #codes < count do Routine.WaitEndOfFrame() end
    end
    local function button(path)
      repeat Routine.WaitEndOfFrame() until Engine.SceneObject.Find(path)
      return Engine.SceneObject.Find(path)
    end
    Engine.Resources.Load("Ads"):Instantiate()
    local rewarded, interstitial = RewardedVideoAdMgr.GetInstance(), InterstitialAdMgr.GetInstance()
  )" + script,
                         {{"app/resources/Ads.template.json", R"({"components": [{"type": "AdInit"}]})"}});
}

TEST(AdsTest, WithoutBackEndsNoAdLoadsAndNobodyIsVerified) {
  // Passing error as a callback makes the script fail if that callback is ever called. The ad
  // request answers 0 and the verification 603, both awaited, while IsVerified adds its false at
  // once. The waiting flag is set by showVideo and must be cleared by the failure.
  const TestApp app = AppWithAds(R"(
    rewarded:showVideo("hall", note)
    assert(RewardedVideoAdMgr.iswait)
    VerifiedMgr.SendVerfied(note, "user")
    await(2)
    VerifiedMgr.IsVerified(note)
    equal({codes, RewardedVideoAdMgr.iswait}, {{0, 603, false}, false})
    for _ = 1, 3 do interstitial:showInterstitialAd("break", error) end
    Routine.WaitFrames(3))");
  const std::string log = app.Run({"--set", "adAppKey=hush", "--size", "75x100"});
  EXPECT_THAT(log, AllOf(HasSubstr("SDK initFail:"), HasSubstr("size : {75, 100}"), Not(HasSubstr("hush"))));
  // Each occurrence becomes one separator character, and three separators split the text into four
  // pieces, so the message must appear exactly three times.
  EXPECT_EQ(Split(ReplaceAll(log, "onInterstitialAdLoadFail :break", "\a"), '\a').size(), 3 + 1);
  EXPECT_THAT(ReadFile(app.folder / "data/LogRecord.text"), HasSubstr("初始化实名认证"));
}

TEST(AdsTest, OnlyAVideoWatchedToItsEndIsRewarded) {
  // The codes {0, 2, 1, 2} read as follows: "fail" gives 0, "hall" is closed early and gives only
  // 2, and "second" gives 1 when the reward is reached and 2 when it is closed. Waiting for the
  // third code holds back the last tap until the reward has come. The request for "first" is
  // overtaken by "second", so its callback must stay silent.
  const std::string log = AppWithAds(R"(
    tap(button("Test consent/Allow"))
    rewarded:showVideo("fail", note)
    await(1)
    rewarded:showVideo("hall", note)
    tap(button("Test ad/Close"))
    rewarded:showVideo("first", error)
    rewarded:showVideo("second", note)
    await(3)
    tap(button("Test ad/Close"))
    equal(codes, {0, 2, 1, 2})
    interstitial:showInterstitialAd("break", error)
    tap(button("Test ad/Visit")))")
                              .Run({"--set", "advertising=sandbox", "--set", "adSandboxInEu=true", "--set",
                                    "adCustomMap=a=b", "--size", "75x100"});
  EXPECT_THAT(log, AllOf(HasSubstr(R"(onReward------->{"channel":"","custom":{"a":"b"},"placement":"second")"),
                         HasSubstr("onInterstitialAdClick :break"), HasSubstr("onDownloadStart------->{")));
}

TEST(VerificationTest, CodesReachTheLatestCallback) {
  // The second request replaces the callback of the first, which would raise an error if called.
  // Closing the dialog gives 9002 and leaves the user unverified. The minor then gives 601, 8 and
  // false, the adult 500, 18 and true. Only the choice itself has to be awaited, since the two
  // queries answer before they return.
  const std::string log = AppWithAds(R"(
    VerifiedMgr.SendVerfied(error, "user")
    VerifiedMgr.SendVerfied(note, "user")
    tap(button("Test verification/Close"))
    await(1)
    VerifiedMgr.IsVerified(note)
    VerifiedMgr.useTimeLimit = true
    VerifiedMgr.InitVerified()
    for _, choice in ipairs { "Minor", "Adult" } do
      local count = #codes
      VerifiedMgr.SendVerfied(note, "user")
      tap(button("Test verification/" .. choice))
      await(count + 1)
      VerifiedMgr.CheckAgeArea(note)
      VerifiedMgr.IsVerified(note)
    end
    equal(codes, {9002, false, 601, 8, false, 500, 18, true}))")
                              .Run({"--set", "verification=sandbox", "--size", "75x100"});
  EXPECT_THAT(log, HasSubstr("the game is entered"));
}

}  // namespace
}  // namespace parlour
