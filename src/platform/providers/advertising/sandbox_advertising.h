#pragma once

#include <set>

#include "platform/providers/advertising/advertising.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace parlour {

/// Shows test ads, whose video is a short countdown. Loads end on another thread, and fail for a placement that is
/// empty or begins with "fail". The build setting "adSandboxInEu" puts the user inside the EU.
class SandboxAdvertising final : public Advertising {
 public:
  void Initialise(const std::string& appId, const std::string& appKey,
                  std::function<void(const OptionalText&)> done) override;
  Consent ConsentLevel() const override { return _consent; }
  bool IsEuTraffic() const override;
  void AskLocation(std::function<void(Location)> listener) override;
  void ShowConsentDialog() override;
  void Load(AdFormat format, const std::string& placement, const Settings& extras) override;
  void Show(AdFormat format, const std::string& placement) override;

 private:
  Routine PlayVideo(AdFormat format, std::string placement, Ref<SceneObject> ad);
  Ref<AdEvent> MakeEvent(const std::string& placement) const;
  void Raise(AdFormat format, AdEventKind kind, const std::string& placement);
  void OfferApp(const std::string& placement) const;

  Consent _consent = Consent::Unknown;
  std::set<std::pair<AdFormat, std::string>> _loaded;
  Ref<SceneObject> _ad;
};

}  // namespace parlour
