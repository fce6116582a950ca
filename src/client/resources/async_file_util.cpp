#include "client/resources/async_file_util.h"

#include <deque>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "client/resources/file_utility.h"
#include "platform/assets/zip_file.h"
#include "platform/scene/worker_thread.h"

namespace parlour {
namespace {

using Record = AsyncFileOperationData;

constexpr std::chrono::milliseconds kPause{2};
/// At quit the queue is run out without pauses for at most this long. A zip is not begun then: it has no bound.
constexpr std::chrono::seconds kQuitBound{5};

struct Queue {
  void Add(Ref<Record> record, bool atHead = false) {
    const std::lock_guard lock(mutex);
    record->order = added++;
    records.insert(atHead ? records.begin() : records.end(), std::move(record));
  }

  Ref<Record> Take() {
    const std::lock_guard lock(mutex);
    if (records.empty()) return nullptr;
    Ref<Record> record = std::move(records.front());
    records.pop_front();
    const auto deleted = deletes.find(record->filePath);
    record->drop |= deleted != deletes.end() && record->order < deleted->second;
    if (records.empty()) deletes.clear();
    return record;
  }

  /// Every record of the file that is queued now is dropped when it comes to be run. The mark is taken then rather
  /// than at once, so that a long queue of deletes costs no scan of the queue each.
  void DropQueued(const OptionalText& filePath) {
    const std::lock_guard lock(mutex);
    if (!records.empty()) deletes[filePath] = added;
  }

  std::mutex mutex;
  std::deque<Ref<Record>> records;
  uint64_t added = 0;
  /// For each file deleted while records were queued: the order of the first record queued after the delete.
  std::map<OptionalText, uint64_t> deletes;
};

Queue s_queue;
Queue s_finished_queue;
bool everStarted = false;
std::atomic<bool> ended = false;
std::atomic<bool> quitting = false;

std::vector<std::string> Arguments(const Record& record, size_t count) {
  const std::string text = record.filePath.value_or("");
  const auto pieces = Split(text, ',');
  if (pieces.size() < count) throw Error("{} needs {} arguments: {}", record.method.value_or(""), count, text);
  return {pieces.begin(), pieces.end()};
}

void CompressDir(const Record& record, const std::stop_token& stop) {
  const auto arguments = Arguments(record, 4);
  const auto level = ParseNumber<int>(arguments[1]);
  const std::string includeRoot = ToLower(Trim(arguments[3]));
  if (!level || (includeRoot != "true" && includeRoot != "false")) {
    throw Error("compressDir cannot read its level or its truth value: {}", record.filePath.value_or(""));
  }
  FileUtility::ZipResult([&] { ZipFile(arguments[2], stop).PackFolder(arguments[0], *level, includeRoot == "true"); },
                         stop);
}

/// True for an operation that reports.
bool Perform(Record& record, const std::stop_token& stop) {
  const std::string path = record.filePath.value_or("");
  if (record.method == "delete") {
    if (FileExists(path)) FileUtility::Delete(path);
    s_queue.DropQueued(record.filePath);
  } else if (record.method == "append" || record.method == "write") {
    if (!record.content) throw Error("there is nothing to write to {}", path);
    FileUtility::SaveFile(path, record.content->bytes, record.method == "append");
  } else if (record.method == "directoryMove") {
    const auto arguments = Arguments(record, 2);
    FileUtility::DirectoryMove(arguments[0], arguments[1]);
    return true;
  } else if (record.method == "compressDir") {
    CompressDir(record, stop);
    return true;
  } else if (record.method == "readAllBytes") {
    record.content = FileUtility::ReadAllBytes(path);
    return true;
  }
  return false;
}

void Run(const Ref<Record>& record, const std::stop_token& stop) {
  Guarded([&] {
    if (Perform(*record, stop)) s_finished_queue.Add(record);
  });
}

/// What the scripts queued before quitting is theirs to rely on, as far as the bound allows.
void RunOut() {
  const auto deadline = std::chrono::steady_clock::now() + kQuitBound;
  size_t left = 0;
  while (const Ref<Record> record = s_queue.Take()) {
    if (record->drop) continue;
    if (record->method == "compressDir" || std::chrono::steady_clock::now() >= deadline) {
      ++left;
    } else {
      Run(record, {});
    }
  }
  if (left > 0) Log::Error("{} queued file operations were not run before quitting", left);
}

void Work(const std::stop_token& stop) {
  // From the quit on, what is queued runs without pauses. The queue is run out only at the stop, which comes once every
  // quit handler has run, so that what those queue is run too. A stop comes only when the world quits, also when
  // nothing told the thread to end.
  for (bool ran = false; !ended && (quitting && ran ? !stop.stop_requested() : WorkerThread::Sleep(kPause, stop));) {
    const Ref<Record> record = s_queue.Take();
    ran = record != nullptr;
    if (record && !record->drop) Run(record, stop);
  }
  if (!ended) RunOut();
}

}  // namespace

void AsyncFileOperationData::Describe(TypeBuilder<AsyncFileOperationData, Object>& type) {
  type.Constructor<>()
      .Field("filePath", &Self::filePath, kScript)
      .Field("content", &Self::content, kScript)
      .Field("method", &Self::method, kScript)
      .Field("drop", &Self::drop, kScript)
      .Field("guid", &Self::guid, kScript)
      .Field("json", &Self::json, kScript);
}

void AsyncFileUtil::Describe(TypeBuilder<AsyncFileUtil>& type) {
  type.Static("AddFileOperationToQueue", &AddFileOperationToQueue, Defaults(false, OptionalText()))
      .Names("filePath, content, method, insert, guid")
      .Static("StartFileOperationThread", &StartFileOperationThread)
      .Static("EndFileOperationTread", &EndFileOperationTread)
      .Static("GetFileOperationCount", &GetFileOperationCount)
      .Static("GetFinishedAsyncFileOperationData", &GetFinishedAsyncFileOperationData);
}

void AsyncFileUtil::AddFileOperationToQueue(OptionalText filePath, std::optional<ByteView> content, OptionalText method,
                                            bool insert, OptionalText guid) {
  Ref<Record> record = New<Record>();
  record->filePath = std::move(filePath);
  // A copy, because the script may change its bytes while the worker writes them.
  if (content) record->content = New<ByteArray>(std::string(*content));
  record->method = std::move(method);
  record->guid = std::move(guid);
  s_queue.Add(std::move(record), insert);
  if (!everStarted) StartFileOperationThread();
}

void AsyncFileUtil::StartFileOperationThread() {
  ended = false;
  quitting = false;
  WorkerThread::Start(Work);
  everStarted = true;
}

void AsyncFileUtil::EndFileOperationTread() { ended = true; }

void AsyncFileUtil::EndAfterQueue() { quitting = true; }

int AsyncFileUtil::GetFileOperationCount() {
  const std::lock_guard lock(s_queue.mutex);
  return static_cast<int>(s_queue.records.size());
}

Ref<AsyncFileOperationData> AsyncFileUtil::GetFinishedAsyncFileOperationData() { return s_finished_queue.Take(); }

}  // namespace parlour
