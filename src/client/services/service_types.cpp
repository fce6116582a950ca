#include "client/services/service_types.h"

#include "client/services/customer_util.h"
#include "client/services/audio_play_operation.h"
#include "client/services/wav_utility.h"
#include "client/services/web_view.h"

namespace parlour {

TypeList ServiceTypes() { return kTypeList<CustomerUtil, AudioPlayOperation, AudioPlayUtil, iPhoneSpeaker, WavUtility, WebView, WebViewEx>; }

}  // namespace parlour
