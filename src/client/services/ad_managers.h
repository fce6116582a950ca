#pragma once

#include "platform/providers/advertising/advertising.h"

namespace parlour {

/// Shows rewarded videos, and turns their events into the result codes of AdInit.
class RewardedVideoAdMgr final : public Object {
  PARLOUR_CLASS(RewardedVideoAdMgr, Object, "RewardedVideoAdMgr");

  static RewardedVideoAdMgr& GetInstance();
  /// Loads the placement; it is shown when it has loaded.
  void showVideo(std::string placementId, Callback<void(int)> callback);
  /// Each call adds a subscription.
  void load();

  void onAdLoad(const AdEvent& event);
  void onAdLoadFail(const AdEvent& event);
  void onAdVideoStartEvent(const AdEvent& event);
  void onAdVideoEndEvent(const AdEvent& event);
  void onAdVideoPlayFail(const AdEvent& event);
  void onAdClick(const AdEvent& event);
  void onReward(const AdEvent& event);
  void onAdVideoClosedEvent(const AdEvent& event);

  /// From a request to the next event.
  static inline bool iswait = false;

 private:
  static inline std::string mPlacementId_rewardvideo_all;
  Callback<void(int)> callBack;
  std::vector<Connection> _subscriptions;
};

/// Shows interstitials, whose events it only logs.
class InterstitialAdMgr final : public Object {
  PARLOUR_CLASS(InterstitialAdMgr, Object, "InterstitialAdMgr");

  static InterstitialAdMgr& GetInstance();
  /// The first callback given is kept, and never called.
  void showInterstitialAd(std::string placementId, Callback<void(int)> callback);
  void load();

  void onAdLoad(const AdEvent& event);
  void onAdLoadFail(const AdEvent& event);
  void onShow(const AdEvent& event);
  void onAdClick(const AdEvent& event);
  void onAdClose(const AdEvent& event);
  void startVideoPlayback(const AdEvent& event);
  void endVideoPlayback(const AdEvent& event);
  void failVideoPlayback(const AdEvent& event);
  void onAdShowFail(const AdEvent& event);

 private:
  static inline std::string mPlacementId_interstitial_all;
  Callback<void(int)> callBack;
  std::optional<Connection> _subscription;
};

}  // namespace parlour
