/*
 * Picks one of two back ends for the whole process. One answers a start with kUnavailable; the
 * other opens a test dialog and reports the outcome that is clicked. Initialise must come before
 * Start, which uses the handlers stored there.
 */
#include "platform/providers/verification/verification.h"

#include "base/log.h"
#include "platform/providers/back_end.h"
#include "platform/providers/test_dialog.h"
#include "platform/scene/worker_thread.h"

namespace parlour {
namespace {

class NoVerification final : public Verification {
 public:
  void Initialise(Setup setup) override { _onMessage = std::move(setup.onMessage); }
  void Start(const std::string&) override {
    // The answer waits for the next frame, so the handler does not run inside Start. Current never
    // deletes the object, so the captured pointer stays valid.
    if (_onMessage) InNextFrame([this] { _onMessage(kUnavailable); });
  }
  void EnterGame() override {}
  int AgeLimit() const override { return kUnknownAge; }

 private:
  std::function<void(int)> _onMessage;
};

/// Lets the user choose the outcome, and sends it from another thread.
class SandboxVerification final : public Verification {
 public:
  void Initialise(Setup setup) override { _setup = std::move(setup); }

  void Start(const std::string& user) override {
    if (user.empty() && _setup.onException) _setup.onException("there is no user identifier");
    if (user.empty() || !_setup.onMessage) return;
    // An earlier user's age must not outlast a new start: AgeLimit gives -1 until a choice sets
    // it.
    _age = kUnknownAge;
    // With limitsTime the minor's choice sends 601, and without it 500; the age becomes 8 either
    // way.
    std::vector<TestChoice> choices{
        {"Adult", "成年人 Adult", Answer(kAdultAge, kVerified)},
        {"Minor", "未成年人 Minor", Answer(kMinorAge, _setup.limitsTime ? kOutOfPlayTime : kVerified)},
        {"Close", "关闭 Close", Answer(kUnknownAge, kDialogClosed)}};
    if (_setup.offersSwitchAccount)
      choices.push_back({"Switch", "切换账号 Switch account", Answer(kUnknownAge, kSwitchAccount)});
    if (_dialog) _dialog->DestroyNow();
    _dialog = &OpenTestDialog("Test verification", "实名认证 Verification",
                              user + "\n不核验任何身份 No identity is checked", choices);
  }

  void EnterGame() override { Log::Info("The verification sandbox is told that the game is entered"); }
  int AgeLimit() const override { return _age; }

 private:
  static constexpr int kAdultAge = 18;
  static constexpr int kMinorAge = 8;

  Action Answer(int age, int code) {
    return [=, this] {
      // The age is set before the thread starts, so a handler that calls AgeLimit finds the one
      // that belongs to its code.
      _age = age;
      WorkerThread::Start([send = _setup.onMessage, code](const std::stop_token&) { send(code); });
    };
  }

  Setup _setup;
  int _age = kUnknownAge;
  Ref<SceneObject> _dialog;
};

}  // namespace

Verification& Verification::Current() {
  // Made at the first call, so the setting is read once. The cast gives both branches the same
  // type, which the conditional needs.
  static Verification& current =
      WantsSandbox("verification") ? static_cast<Verification&>(*new SandboxVerification) : *new NoVerification;
  return current;
}

}  // namespace parlour
