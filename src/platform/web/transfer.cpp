#include "platform/web/transfer.h"

#include "base/maths.h"
#include "platform/scene/world.h"
#include "platform/web/transfer_thread.h"

namespace parlour {
namespace {

float Share(uint64_t part, uint64_t whole) {
  return whole == 0 ? 0 : Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

std::shared_ptr<Transfer> Transfer::Start(HttpRequest request) {
  std::shared_ptr<Transfer> transfer(new Transfer(std::move(request)));
  TransferThread::Get().Add(transfer);
  return transfer;
}

void Transfer::Wait() const {
  for (State state; (state = _state) != State::Done;) _state.wait(state);
}

void Transfer::Abort() {
  if (IsDone()) return;
  Fail("Request aborted");
  Wait();
  TransferThread::Get().Wake();
}

float Transfer::DownloadProgress() const { return IsDone() ? 1 : Share(_received, _expected); }
float Transfer::UploadProgress() const { return IsDone() ? 1 : Share(_sent, _request.body.size()); }

void Transfer::Finish(HttpResponse response) {
  if (State running = State::Running; !_state.compare_exchange_strong(running, State::Finishing)) return;
  _response = std::move(response);
  _state = State::Done;
  _state.notify_all();
}

WebSystem::WebSystem() : _quitting(World::Current().Quitting().Connect([] { TransferThread::Get().Close(); })) {}

WebSystem::~WebSystem() { TransferThread::Get().Reopen(); }

}  // namespace parlour
