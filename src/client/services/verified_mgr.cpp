/*
 * Passes the verification's codes from the provider to the scripts. InitVerified registers
 * OnMessage, SendVerfied stores the script's callback, and OnMessage hands each code to the main
 * thread, where it updates IsShiMing and calls back.
 */
#include "client/services/verified_mgr.h"

#include "base/log.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "platform/providers/verification/verification.h"

namespace parlour {

void VerifiedMgr::Describe(TypeBuilder<VerifiedMgr>& type) {
  type.StaticField("gameIdentifier", &gameIdentifier)
      .StaticField("useTimeLimit", &useTimeLimit)
      .StaticField("usePaymentLimit", &usePaymentLimit)
      .StaticField("showSwitchAccount", &showSwitchAccount)
      .Static("InitVerified", &InitVerified)
      .Static("SendVerfied", &SendVerfied)
      .Names("callback(code), userIdentifier")
      .Static("IsVerified", &IsVerified)
      .Names("callback(verified)")
      .Static("CheckAgeArea", &CheckAgeArea)
      .Names("callback(ageLimit)");
}

void VerifiedMgr::InitVerified() {
  Log::Info("初始化实名认证");
  MainThreadDispatcher::instance();
  Verification::Current().Initialise(
      {gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount, &OnMessage, [](const std::string&) {}});
}

void VerifiedMgr::SendVerfied(Callback<void(int)> callback, const std::string& userIdentifier) {
  // Stored before the start, so that a code which arrives during Start already meets the new
  // callback. It replaces that of an earlier call.
  callBack = std::move(callback);
  Verification::Current().Start(userIdentifier);
}

void VerifiedMgr::CheckAgeArea(const Callback<void(int)>& callback) { callback(Verification::Current().AgeLimit()); }

void VerifiedMgr::OnMessage(int code) {
  MainThreadDispatcher::RunOrAdd([code] {
    Log::Info("初始化实名认证code = {}", code);
    if (code == Verification::kDialogClosed) Verification::Current().EnterGame();
    // Set before the callback runs, so a script that calls IsVerified from there already gets
    // true.
    if (code == Verification::kVerified) IsShiMing = true;
    callBack(code);
  });
}

}  // namespace parlour
