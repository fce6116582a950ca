#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// One queued file operation. The worker has it to itself until it is handed back as finished.
class AsyncFileOperationData final : public Object {
  PARLOUR_CLASS(AsyncFileOperationData, Object, "AsyncFileOperationData");

  /// For "directoryMove" and "compressDir", their arguments between commas.
  OptionalText filePath;
  Ref<ByteArray> content;
  /// "delete", "append", "write"; and those that report: "directoryMove", "compressDir", "readAllBytes".
  OptionalText method;
  bool drop = false;
  OptionalText guid;
  OptionalText json = "";

  /// In the order of queueing, wherever it went in the queue.
  uint64_t order = 0;
};

/// Runs the scripts' file operations, one after another, on a thread of its own.
class AsyncFileUtil {
  PARLOUR_STATIC_CLASS(AsyncFileUtil, "AsyncFileUtil");

  /// With `insert` it goes to the head of the queue. The first operation of the process starts the worker.
  static void AddFileOperationToQueue(OptionalText filePath, std::optional<ByteView> content, OptionalText method,
                                      bool insert, OptionalText guid);
  /// Each call adds a worker.
  static void StartFileOperationThread();
  /// The workers finish their pass. Queueing does not start them again.
  static void EndFileOperationTread();
  /// For the app's quit: from now on the workers run what is queued without pauses. At the world's stop, which waits
  /// for them, they run out the queue in its order for up to five seconds of the world's clock, and end at the first
  /// operation that they do not run: a zip, which they do not begin then, or one past the bound. That one and all after
  /// it stay queued, as does a zip that the stop cut short, and their count is logged. A stop without this call does
  /// the same.
  static void EndAfterQueue();
  static int GetFileOperationCount();
  /// The oldest, or none.
  static Ref<AsyncFileOperationData> GetFinishedAsyncFileOperationData();
};

}  // namespace parlour
