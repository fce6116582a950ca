#pragma once

#include "platform/providers/advertising/advertising.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Stands in the start scene, and starts the client log, the verification and the advertising when it wakes.
class AdInit final : public ScriptComponent {
  PARLOUR_CLASS(AdInit, ScriptComponent, "AdInit") {}

  // The results of a rewarded video.
  static constexpr int AdState_fail = 0;
  static constexpr int AdState_reward = 1;
  static constexpr int ADstate_close = 2;

 private:
  void Wake() override;
  static void initSDK();

  // On any thread.
  static void GetLocationListener(Advertising::Location location);
  static void AdDownloadListener(const AdDownload& download);
  static void InitListener(const OptionalText& failure);
};

}  // namespace parlour
