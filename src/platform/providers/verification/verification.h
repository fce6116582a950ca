#pragma once

#include <functional>
#include <string>

namespace parlour {

/// A real-name verification service, with its limits for minors. It is called on the main thread; its handlers are
/// called on any thread.
class Verification {
 public:
  // The codes of its messages.
  static constexpr int kVerified = 500;
  static constexpr int kOutOfPlayTime = 601;
  static constexpr int kSwitchAccount = 602;
  static constexpr int kUnavailable = 603;
  static constexpr int kDialogClosed = 9002;

  static constexpr int kUnknownAge = -1;

  struct Setup {
    std::string clientId;
    bool limitsTime = false;
    bool limitsPayments = false;
    bool offersSwitchAccount = false;
    std::function<void(int code)> onMessage;
    std::function<void(const std::string& text)> onException;
  };

  /// The back end that the build setting "verification" names, "none" or "sandbox". It lasts for the process.
  static Verification& Current();
  virtual ~Verification() = default;

  virtual void Initialise(Setup setup) = 0;
  /// For a user whom the app has signed in itself.
  virtual void Start(const std::string& user) = 0;
  virtual void EnterGame() = 0;
  /// The lowest age of the current user's group.
  virtual int AgeLimit() const = 0;
};

}  // namespace parlour
