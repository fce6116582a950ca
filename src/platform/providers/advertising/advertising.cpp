/*
 * Chooses the advertising back end for the process and supplies the one for builds without
 * advertising. That one answers every request with a failure or an unknown, so callers need no
 * special case. Failures to load or show reach listeners through RaiseFailure and the signal of
 * the ad's format.
 */
#include "platform/providers/advertising/advertising.h"

#include "platform/providers/advertising/sandbox_advertising.h"
#include "platform/providers/back_end.h"

namespace parlour {
namespace {

class NoAdvertising final : public Advertising {
 public:
  void Initialise(const std::string&, const std::string&, std::function<void(const OptionalText&)> done) override {
    // Runs before Initialise returns, on the caller's thread.
    done(kReason);
  }
  Consent ConsentLevel() const override { return Consent::Unknown; }
  bool IsEuTraffic() const override { return false; }
  void AskLocation(std::function<void(Location)> listener) override { listener(Location::Unknown); }
  void ShowConsentDialog() override {}

  void Load(AdFormat format, const std::string& placement, const Settings&) override {
    Fail(format, AdEventKind::LoadFailure, placement);
  }
  void Show(AdFormat format, const std::string& placement) override {
    Fail(format, AdEventKind::ShowFailure, placement);
  }

 private:
  static constexpr const char* kReason = "this build has no advertising";

  void Fail(AdFormat format, AdEventKind kind, const std::string& placement) {
    // Waiting a frame lets Load or Show return before its listeners hear of the failure. The
    // capture copies `placement`, whose reference may be dead by then.
    InNextFrame([=, this] { RaiseFailure(format, kind, placement, "none", kReason); });
  }
};

}  // namespace

void AdEvent::Describe(TypeBuilder<AdEvent, Object>& type) {
  type.Constructor<std::string>()
      .Names("placement")
      .Field("placement", &Self::placement, kScript)
      .Field("info", &Self::info, kScript)
      .Field("errorCode", &Self::errorCode, kScript)
      .Field("errorMessage", &Self::errorMessage, kScript);
}

Advertising& Advertising::Current() {
  // Made at the first call and never deleted, so callbacks that hold `this` stay valid. The cast
  // gives both branches a common type.
  static Advertising& current =
      WantsSandbox("advertising") ? static_cast<Advertising&>(*new SandboxAdvertising) : *new NoAdvertising;
  return current;
}

void Advertising::RaiseFailure(AdFormat format, AdEventKind kind, const std::string& placement, std::string code,
                               std::string message) {
  // The event's info keeps its default, an empty JSON object.
  const auto event = New<AdEvent>(placement);
  event->errorCode = std::move(code);
  event->errorMessage = std::move(message);
  Events(format).Emit(kind, *event);
}

}  // namespace parlour
