#pragma once

#include <functional>
#include <map>

#include "base/signal.h"
#include "platform/meta/describe.h"

namespace parlour {

enum class AdFormat { RewardedVideo, Interstitial };
enum class AdEventKind {
  Load,
  LoadFailure,
  Show,
  ShowFailure,
  VideoStart,
  VideoEnd,
  VideoFailure,
  Click,
  Reward,
  Close
};

/// What happened to an ad.
class AdEvent final : public Object {
  PARLOUR_CLASS(AdEvent, Object, "Engine.AdEvent");

  explicit AdEvent(std::string placement) : placement(std::move(placement)) {}

  std::string placement;
  /// What the back end knows of the ad, as JSON.
  std::string info = "{}";
  std::string errorCode;
  std::string errorMessage;
};

/// A step in fetching an app that an ad offered.
struct AdDownload {
  enum class Step { Start, Update, Pause, Fail, Finish, Installed };

  Step step;
  /// As JSON.
  std::string info;
  int64_t totalBytes = 0;
  int64_t currentBytes = 0;
  std::string fileName;
  std::string appName;
};

/// An advertising service. It is called on the main thread; its events and listeners come on any thread.
class Advertising {
 public:
  using Settings = std::map<std::string, std::string>;
  enum class Consent { Personalised, NotPersonalised, Unknown };
  enum class Location { Unknown, InsideEu, OutsideEu };

  /// The back end that the build setting "advertising" names, "none" or "sandbox". It lasts for the process.
  static Advertising& Current();
  virtual ~Advertising() = default;

  // What the back end is told before it is initialised.
  void SetCustomMap(Settings map) { _customMap = std::move(map); }
  void SetChannel(std::string channel) { _channel = std::move(channel); }
  void SetSubChannel(std::string channel) { _subChannel = std::move(channel); }
  void SetCustomData(const std::string& placement, Settings data) { _customData[placement] = std::move(data); }
  void SetDebugLogging(bool on) { _debugLogging = on; }
  void SetDownloadListener(std::function<void(const AdDownload&)> listener) { _onDownload = std::move(listener); }

  /// `done` is given why it failed, or nothing.
  virtual void Initialise(const std::string& appId, const std::string& appKey,
                          std::function<void(const OptionalText& failure)> done) = 0;
  virtual Consent ConsentLevel() const = 0;
  virtual bool IsEuTraffic() const = 0;
  virtual void AskLocation(std::function<void(Location)> listener) = 0;
  virtual void ShowConsentDialog() = 0;

  virtual void Load(AdFormat format, const std::string& placement, const Settings& extras) = 0;
  virtual void Show(AdFormat format, const std::string& placement) = 0;
  Signal<AdEventKind, AdEvent&>& Events(AdFormat format) { return _events[format == AdFormat::Interstitial]; }

 protected:
  void RaiseFailure(AdFormat format, AdEventKind kind, const std::string& placement, std::string code,
                    std::string message);

  Settings _customMap;
  std::string _channel;
  std::string _subChannel;
  std::map<std::string, Settings> _customData;
  bool _debugLogging = false;
  std::function<void(const AdDownload&)> _onDownload;

 private:
  std::array<Signal<AdEventKind, AdEvent&>, 2> _events;
};

}  // namespace parlour
