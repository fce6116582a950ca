/*
 * Lists the service classes for the type system. VoiceClientCOS and VoiceClientOSS are not among
 * them: they have no description of their own, and scripts see them through their base,
 * VoiceClient.
 */
#include "client/services/service_types.h"

#include "client/services/ad_init.h"
#include "client/services/ad_managers.h"
#include "client/services/audio_play_operation.h"
#include "client/services/card_voice_mng.h"
#include "client/services/customer_util.h"
#include "client/services/oss_tool.h"
#include "client/services/verified_mgr.h"
#include "client/services/wav_utility.h"
#include "client/services/web_view.h"

namespace parlour {

TypeList ServiceTypes() {
  return kTypeList<CustomerUtil, AudioPlayOperation, AudioPlayUtil, iPhoneSpeaker, WavUtility, WebView, WebViewEx,
                   AdInit, RewardedVideoAdMgr, InterstitialAdMgr, VerifiedMgr, VoiceClient, OSSTool, CardVoiceMng>;
}

}  // namespace parlour
