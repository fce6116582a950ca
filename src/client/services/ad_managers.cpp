/*
 * Two singletons load and show adverts, one for rewarded videos and one for interstitials. Each
 * has a table that joins event kinds to its methods; Subscribe uses it to pass events on, and
 * Describe to offer the same methods to scripts. Handlers run through MainThreadDispatcher,
 * whichever thread raised the event. A rewarded video is requested by showVideo and shown later by
 * onAdLoad, while showInterstitialAd asks for the load and the showing in one go. The placement to
 * show is static state that has to be set before it is used.
 */
#include "client/services/ad_managers.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/services/ad_init.h"
#include "platform/device/build_settings.h"

namespace parlour {
namespace {

using enum AdEventKind;

// One row serves two readers: Subscribe finds the method by its kind, and Describe registers it
// under its name.
template <class Manager>
struct Handler {
  AdEventKind kind;
  std::string_view name;
  void (Manager::*method)(const AdEvent&);
};

// Show and ShowFailure have no row, so Subscribe drops these events for rewarded videos.
constexpr Handler<RewardedVideoAdMgr> kRewardedHandlers[] = {
    {Load, "onAdLoad", &RewardedVideoAdMgr::onAdLoad},
    {LoadFailure, "onAdLoadFail", &RewardedVideoAdMgr::onAdLoadFail},
    {VideoStart, "onAdVideoStartEvent", &RewardedVideoAdMgr::onAdVideoStartEvent},
    {VideoEnd, "onAdVideoEndEvent", &RewardedVideoAdMgr::onAdVideoEndEvent},
    {VideoFailure, "onAdVideoPlayFail", &RewardedVideoAdMgr::onAdVideoPlayFail},
    {Click, "onAdClick", &RewardedVideoAdMgr::onAdClick},
    {Reward, "onReward", &RewardedVideoAdMgr::onReward},
    {Close, "onAdVideoClosedEvent", &RewardedVideoAdMgr::onAdVideoClosedEvent},
};

// Reward has no row here, so such an event would be dropped.
constexpr Handler<InterstitialAdMgr> kInterstitialHandlers[] = {
    {Load, "onAdLoad", &InterstitialAdMgr::onAdLoad},
    {LoadFailure, "onAdLoadFail", &InterstitialAdMgr::onAdLoadFail},
    {Show, "onShow", &InterstitialAdMgr::onShow},
    {Click, "onAdClick", &InterstitialAdMgr::onAdClick},
    {Close, "onAdClose", &InterstitialAdMgr::onAdClose},
    {VideoStart, "startVideoPlayback", &InterstitialAdMgr::startVideoPlayback},
    {VideoEnd, "endVideoPlayback", &InterstitialAdMgr::endVideoPlayback},
    {VideoFailure, "failVideoPlayback", &InterstitialAdMgr::failVideoPlayback},
    {ShowFailure, "onAdShowFail", &InterstitialAdMgr::onAdShowFail},
};

// The type_identity_t keeps the table out of template deduction: Manager follows from the manager
// argument alone, and the array can then convert to a span. The connection keeps only that span,
// so a table must outlive it, as the constexpr tables at namespace scope do.
template <class Manager>
Connection Subscribe(AdFormat format, Manager& manager,
                     std::span<const Handler<std::type_identity_t<Manager>>> handlers) {
  // Asked for before the connection is made, and so before the first event can reach the closure
  // below.
  MainThreadDispatcher::instance();
  return Advertising::Current().Events(format).Connect(
      [handlers, manager = Ref(&manager)](AdEventKind kind, AdEvent& event) {
        // A kind without a row ends here, and nothing is queued for it.
        const auto handler = std::ranges::find(handlers, kind, &Handler<Manager>::kind);
        if (handler == handlers.end()) return;
        // The closure may run after the sender has returned, so it holds a Ref to the manager and
        // one to the event instead of plain references.
        MainThreadDispatcher::RunOrAdd(
            [manager, method = handler->method, event = Ref(&event)] { (*manager.*method)(*event); });
      });
}

// Placement "p", code 4 and message "m" give "p--erg.code:4--msg:m".
std::string FailureOf(const AdEvent& event) {
  return fmt::format("{}--erg.code:{}--msg:{}", event.placement, event.errorCode, event.errorMessage);
}

}  // namespace

void RewardedVideoAdMgr::Describe(TypeBuilder<RewardedVideoAdMgr, Object>& type) {
  type.Static("GetInstance", &GetInstance)
      .StaticField("iswait", &iswait)
      .Method("showVideo", &Self::showVideo)
      .Names("placementId, callback(state)")
      .Method("load", &Self::load);
  for (const auto& handler : kRewardedHandlers) type.Method(handler.name, handler.method).Names("event");
}

RewardedVideoAdMgr& RewardedVideoAdMgr::GetInstance() {
  static Ref<RewardedVideoAdMgr> instance;
  // The first call reads the default placement and makes the one subscription that the manager
  // needs. Later calls return the same object and leave a placement set by showVideo as it is.
  if (!instance) {
    mPlacementId_rewardvideo_all = BuildSettings::Get("mPlacementId_rewardvideo_all");
    instance = New<RewardedVideoAdMgr>();
    instance->load();
  }
  return *instance;
}

void RewardedVideoAdMgr::showVideo(std::string placementId, Callback<void(int)> callback) {
  // Kept for onAdLoad, which shows the placement stored here. The callback is replaced on each
  // call too, so results go to the latest caller.
  mPlacementId_rewardvideo_all = placementId;
  callBack = std::move(callback);
  Advertising::Current().Load(AdFormat::RewardedVideo, placementId, {});
  Log::Info("Developer show video....");
  iswait = true;
}

void RewardedVideoAdMgr::load() {
  // Every connection in the vector delivers each event by itself: with two of them, one event runs
  // its handler twice.
  _subscriptions.push_back(Subscribe(AdFormat::RewardedVideo, *this, kRewardedHandlers));
}

void RewardedVideoAdMgr::onAdLoad(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer callback onAdLoad :{}", event.placement);
  // Shows the placement last asked for, which need not be the one that the event names.
  Advertising::Current().Show(AdFormat::RewardedVideo, mPlacementId_rewardvideo_all);
}

void RewardedVideoAdMgr::onAdLoadFail(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer callback onAdLoadFail :{}", FailureOf(event));
  callBack(AdInit::AdState_fail);
}

void RewardedVideoAdMgr::onAdVideoStartEvent(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer onAdVideoStartEvent------->{}", event.info);
}

void RewardedVideoAdMgr::onAdVideoEndEvent(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer onAdVideoEndEvent------->{}", event.info);
}

void RewardedVideoAdMgr::onAdVideoPlayFail(const AdEvent& event) {
  using nlohmann::json;
  iswait = false;
  // Dumping the message as JSON keeps it on one line, with quotes and line feeds escaped. The
  // replace handler puts a substitute for bytes that are not valid UTF-8, where the default one
  // would throw.
  Log::Info("Developer onAdVideoClosedEvent------->{}",
            json(event.errorMessage).dump(-1, ' ', false, json::error_handler_t::replace));
}

void RewardedVideoAdMgr::onAdClick(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer callback onAdClick :{}", event.placement);
}

void RewardedVideoAdMgr::onReward(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer onReward------->{}", event.info);
  // This does not use up the callback. If a reward and a close both arrive, it is called for each,
  // with 1 and with 2, so a caller must accept more than one result.
  callBack(AdInit::AdState_reward);
}

void RewardedVideoAdMgr::onAdVideoClosedEvent(const AdEvent& event) {
  iswait = false;
  Log::Info("Developer onAdVideoClosedEvent------->{}", event.info);
  callBack(AdInit::ADstate_close);
}

void InterstitialAdMgr::Describe(TypeBuilder<InterstitialAdMgr, Object>& type) {
  type.Static("GetInstance", &GetInstance)
      .Method("showInterstitialAd", &Self::showInterstitialAd)
      .Names("placementId, callback(state)")
      .Method("load", &Self::load);
  for (const auto& handler : kInterstitialHandlers) type.Method(handler.name, handler.method).Names("event");
}

InterstitialAdMgr& InterstitialAdMgr::GetInstance() {
  static Ref<InterstitialAdMgr> instance;
  // Unlike the rewarded manager, this one does not subscribe here; the first load() does so.
  if (!instance) {
    mPlacementId_interstitial_all = BuildSettings::Get("mPlacementId_interstitial_all");
    instance = New<InterstitialAdMgr>();
  }
  return *instance;
}

void InterstitialAdMgr::showInterstitialAd(std::string placementId, Callback<void(int)> callback) {
  mPlacementId_interstitial_all = placementId;
  if (!callBack) callBack = std::move(callback);
  // load() takes its placement from the static field, which is why that is set first.
  load();
  Log::Info("Developer show video....");
  Advertising::Current().Show(AdFormat::Interstitial, placementId);
}

void InterstitialAdMgr::load() {
  // Subscribes once however often load() is called, so an event runs its handler a single time.
  if (!_subscription) _subscription = Subscribe(AdFormat::Interstitial, *this, kInterstitialHandlers);
  Advertising::Current().Load(AdFormat::Interstitial, mPlacementId_interstitial_all, {});
}

// The showing was already requested by showInterstitialAd, so a finished load needs no further
// step.
void InterstitialAdMgr::onAdLoad(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdLoad :{}", event.placement);
}

void InterstitialAdMgr::onAdLoadFail(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdLoadFail :{}", FailureOf(event));
}

void InterstitialAdMgr::onShow(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdShow :{}", event.placement);
}

void InterstitialAdMgr::onAdClick(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdClick :{}", event.placement);
}

void InterstitialAdMgr::onAdClose(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdClose :{}", event.placement);
}

void InterstitialAdMgr::startVideoPlayback(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdStartPlayingVideo :{}", event.placement);
}

void InterstitialAdMgr::endVideoPlayback(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdEndPlayingVideo :{}", event.placement);
}

void InterstitialAdMgr::failVideoPlayback(const AdEvent& event) {
  Log::Info("Developer callback onInterstitialAdFailedToShow :{}", event.placement);
}

// Logs the placement alone; of the failures here, only onAdLoadFail adds the code and the message.
void InterstitialAdMgr::onAdShowFail(const AdEvent& event) {
  Log::Info("Developer callback onAdShowFail :{}", event.placement);
}

}  // namespace parlour
