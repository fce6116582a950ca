#include "platform/scene/resumable.h"

#include "platform/scene/world.h"

namespace parlour {
namespace {

Routine CallWhenDone(Ref<AsyncOperation> operation, Callback<void(AsyncOperation&)> callback) {
  co_await operation;
  callback(*operation);
}

}  // namespace

void Resumable::Describe(TypeBuilder<Resumable, Object>& type) { type.Method("Step", &Resumable::Step); }

void AsyncOperation::Describe(TypeBuilder<AsyncOperation, Resumable>& type) {
  type.Property("isDone", &AsyncOperation::IsDone)
      .Property("progress", &AsyncOperation::Progress)
      .Method("WhenDone", &AsyncOperation::WhenDone)
      .Names("callback(operation)");
}

void AsyncOperation::WhenDone(Callback<void(AsyncOperation&)> callback) {
  World::Current().StartRoutine(CallWhenDone(this, std::move(callback)));
}

}  // namespace parlour
