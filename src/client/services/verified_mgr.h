#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Starts the real-name verification for a user, and passes its message codes on to the scripts.
class VerifiedMgr {
  PARLOUR_STATIC_CLASS(VerifiedMgr, "VerifiedMgr");

  static void InitVerified();
  static void SendVerfied(Callback<void(int)> callback, const std::string& userIdentifier);
  // These two answer at once.
  static void IsVerified(const Callback<void(bool)>& callback) { callback(IsShiMing); }
  static void CheckAgeArea(const Callback<void(int)>& callback);

  // These count when InitVerified runs.
  static inline std::string gameIdentifier;
  static inline bool useTimeLimit = false;
  static inline bool usePaymentLimit = false;
  static inline bool showSwitchAccount = false;

 private:
  static void OnMessage(int code);

  static inline bool IsShiMing = false;
  static inline Callback<void(int)> callBack;
};

}  // namespace parlour
