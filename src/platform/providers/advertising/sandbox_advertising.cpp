/*
 * Plays the part of an advertising service with test dialogs and made-up results. Load records an
 * ad in `_loaded`, and Show uses that record up, opens a dialog and starts PlayVideo, which counts
 * down and raises the video events. The dialog's buttons raise Click and Close. Initialise,
 * AskLocation and Load answer from a worker thread, while the events of a showing ad don't go
 * through one.
 */
#include "platform/providers/advertising/sandbox_advertising.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/device/build_settings.h"
#include "platform/gui/text/text.h"
#include "platform/providers/test_dialog.h"
#include "platform/scene/worker_thread.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

constexpr float kVideoSeconds = 3;

}  // namespace

void SandboxAdvertising::Initialise(const std::string&, const std::string&,
                                    std::function<void(const OptionalText&)> done) {
  WorkerThread::Start([done](const std::stop_token&) { done(std::nullopt); });
}

bool SandboxAdvertising::IsEuTraffic() const { return BuildSettings::Get("adSandboxInEu") == "true"; }

void SandboxAdvertising::AskLocation(std::function<void(Location)> listener) {
  // Settled before the thread starts, so the worker doesn't read the build settings.
  const Location location = IsEuTraffic() ? Location::InsideEu : Location::OutsideEu;
  WorkerThread::Start([listener, location](const std::stop_token&) { listener(location); });
}

void SandboxAdvertising::ShowConsentDialog() {
  OpenTestDialog("Test consent", "数据授权 Data consent", "是否允许个性化广告？\nAllow personalised ads?",
                 {{"Allow", "允许 Allow", [this] { _consent = Consent::Personalised; }},
                  {"Refuse", "拒绝 Refuse", [this] { _consent = Consent::NotPersonalised; }}});
}

void SandboxAdvertising::Load(AdFormat format, const std::string& placement, const Settings&) {
  if (_debugLogging) Log::Info("The advertising sandbox loads \"{}\"", placement);
  // Lets a tester provoke a failure by name: "fail-menu" gets no ad, "menu" does.
  const bool filled = !placement.empty() && !placement.starts_with("fail");
  // Recorded before the worker starts, so a listener to the Load event finds the ad ready to show.
  if (filled) _loaded.emplace(format, placement);
  // The event is made here, on the calling thread, because MakeEvent reads the custom data that
  // the setters change.
  WorkerThread::Start([=, this, event = MakeEvent(placement)](const std::stop_token&) {
    if (filled) return Events(format).Emit(AdEventKind::Load, *event);
    RaiseFailure(format, AdEventKind::LoadFailure, placement, "no-fill", "there is no ad for this placement");
  });
}

void SandboxAdvertising::Show(AdFormat format, const std::string& placement) {
  // While an ad is showing the second test is not reached, so the refused placement stays loaded.
  // Otherwise the erasure spends the load, and another Show needs another Load.
  if (_ad || _loaded.erase({format, placement}) == 0) {
    const auto kind = format == AdFormat::Interstitial ? AdEventKind::ShowFailure : AdEventKind::VideoFailure;
    return RaiseFailure(format, kind, placement, "not-ready", _ad ? "another ad is showing" : "the ad is not loaded");
  }
  // Both actions run after Show has returned, so they capture copies of the format and placement.
  const auto close = [=, this] { Raise(format, AdEventKind::Close, placement); };
  const auto visit = [=, this] {
    Raise(format, AdEventKind::Click, placement);
    OfferApp(placement);
    close();
  };
  _ad = &OpenTestDialog("Test ad", "测试广告 Test ad", "",
                        {{"Visit", "了解详情 Learn more", visit}, {"Close", "关闭 Close", close}});
  World::Current().StartRoutine(PlayVideo(format, placement, _ad));
}

// The placement is taken by value because the routine lives on over many frames, past the caller's
// string.
Routine SandboxAdvertising::PlayVideo(AdFormat format, std::string placement, Ref<SceneObject> ad) {
  const Ref caption = ad->GetTransform().Find("Text")->GetComponent<Text>();
  Raise(format, AdEventKind::Show, placement);
  Raise(format, AdEventKind::VideoStart, placement);
  // The caption is checked again each frame, since the dialog can be closed during the countdown.
  for (float left = kVideoSeconds; caption && left > 0; left -= GameTime::UnscaledDelta()) {
    // Rounding up shows 3, 2 and 1 but never 0: with 2.4 seconds left it reads 3.
    caption->SetText(fmt::format("{}\n{} s", placement, std::ceil(left)));
    co_await NextFrame();
  }
  // Closing early ends the routine here, with neither VideoEnd nor Reward.
  if (!caption) co_return;
  caption->SetText(placement + "\n播放完毕 Finished");
  Raise(format, AdEventKind::VideoEnd, placement);
  if (format == AdFormat::RewardedVideo) Raise(format, AdEventKind::Reward, placement);
}

Ref<AdEvent> SandboxAdvertising::MakeEvent(const std::string& placement) const {
  Settings custom = _customMap;
  // Inserting doesn't overwrite, so the general map wins over the placement's data. With level 1
  // in the map and level 2 in the data, the event says 1.
  if (const auto data = _customData.find(placement); data != _customData.end())
    custom.insert(data->second.begin(), data->second.end());
  const nlohmann::json info{
      {"placement", placement}, {"channel", _channel}, {"subChannel", _subChannel}, {"custom", custom}};
  const auto event = New<AdEvent>(placement);
  // Invalid UTF-8 in a placement or custom value is replaced; by default the dump would throw.
  event->info = info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return event;
}

void SandboxAdvertising::Raise(AdFormat format, AdEventKind kind, const std::string& placement) {
  Guarded([&] { Events(format).Emit(kind, *MakeEvent(placement)); });
}

void SandboxAdvertising::OfferApp(const std::string& placement) const {
  // Calling an empty std::function would throw.
  if (!_onDownload) return;
  // There is no app to fetch.
  for (const auto step : {AdDownload::Step::Start, AdDownload::Step::Fail}) {
    // The byte counts stay at 0 in both steps.
    _onDownload({.step = step, .info = MakeEvent(placement)->info, .fileName = "test", .appName = "Test app"});
  }
}

}  // namespace parlour
