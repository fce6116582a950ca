/*
 * Starts the client log and the verification, then sets up the advertising runtime from the build
 * settings and initialises it. The runtime answers through three static listeners. Each copies
 * what it was given into a closure and hands that to MainThreadDispatcher, so the logging and the
 * consent dialog run on the main thread.
 */
#include "client/services/ad_init.h"

#include "client/host/core/log_client_manager.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/services/verified_mgr.h"
#include "platform/device/application.h"
#include "platform/device/build_settings.h"
#include "platform/device/screen.h"

namespace parlour {
namespace {

/// The one entry of a setting written as "name=value".
Advertising::Settings EntryOf(std::string_view setting) {
  const std::string text = BuildSettings::Get(setting);
  // Splits at the first "=", so the value may hold more of them: "a=b=c" gives "a" the value
  // "b=c". Without a "=" there is no entry at all.
  const size_t equals = text.find('=');
  if (equals == text.npos) return {};
  return {{text.substr(0, equals), text.substr(equals + 1)}};
}

}  // namespace

void AdInit::Wake() {
  LogClientManager::GetInstance();
  VerifiedMgr::InitVerified();
  initSDK();
}

void AdInit::initSDK() {
  Log::Info("Developer Version of the runtime: {}", Application::kRuntimeVersion);
  Log::Info("Developer init sdk");
  Log::Info(" Developer Screen size : {{{}, {}}}", Screen::Width(), Screen::Height());

  Advertising& ads = Advertising::Current();
  ads.SetCustomMap(EntryOf("adCustomMap"));
  ads.SetChannel(BuildSettings::Get("adChannel"));
  ads.SetSubChannel(BuildSettings::Get("adChannel"));
  ads.SetCustomData(BuildSettings::Get("adStartPlacement"), EntryOf("adCustomData"));
  ads.SetDebugLogging(true);
  Log::Info("Developer DataConsent: {}", static_cast<int>(ads.ConsentLevel()));
  Log::Info("Developer isEUTrafic: {}", ads.IsEuTraffic());
  ads.AskLocation(&GetLocationListener);
  ads.SetDownloadListener(&AdDownloadListener);
  // Comes last, when the channel, the custom data and the other two listeners are in place.
  ads.Initialise(BuildSettings::Get("adAppId"), BuildSettings::Get("adAppKey"), &InitListener);
}

void AdInit::GetLocationListener(Advertising::Location location) {
  MainThreadDispatcher::RunOrAdd([location] {
    Log::Info("Developer callback didGetUserLocation(): {}", static_cast<int>(location));
    Advertising& ads = Advertising::Current();
    // The consent level is read when the closure runs, not when the location arrived. A user whose
    // level is already known is not asked again.
    if (location == Advertising::Location::InsideEu && ads.ConsentLevel() == Advertising::Consent::Unknown)
      ads.ShowConsentDialog();
  });
}

void AdInit::AdDownloadListener(const AdDownload& download) {
  using enum AdDownload::Step;
  // Indexed by the number of the step, so the names must keep the order of the enumerators.
  static constexpr const char* kNames[] = {"onDownloadStart", "onDownloadUpdate", "onDownloadPause",
                                           "onDownloadFail",  "onDownloadFinish", "onInstalled"};
  std::string counts;
  // An installed file is logged without counts, a finished one with its total only, and the other
  // steps with both.
  if (download.step != Installed) counts = fmt::format("\n, totalBytes: {}", download.totalBytes);
  if (download.step != Installed && download.step != Finish)
    counts += fmt::format(", currBytes:{}", download.currentBytes);
  MainThreadDispatcher::RunOrAdd([download, counts] {
    Log::Info("Developer {}------->{}{}\n, fileName: {}, appName: {}", kNames[static_cast<size_t>(download.step)],
              download.info, counts, download.fileName, download.appName);
  });
}

void AdInit::InitListener(const OptionalText& failure) {
  MainThreadDispatcher::RunOrAdd([failure] {
    if (failure) return Log::Info("Developer callback SDK initFail:{}", *failure);
    Log::Info("Developer Develop callback SDK initSuccess");
  });
}

}  // namespace parlour
