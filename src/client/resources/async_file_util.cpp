#include "client/resources/async_file_util.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "client/resources/file_utility.h"
#include "platform/assets/zip_file.h"
#include "platform/scene/game_time.h"
#include "platform/scene/worker_thread.h"

namespace parlour {
namespace {

using Record = AsyncFileOperationData;

constexpr std::chrono::milliseconds kPause{2};
/// At quit the queue is run out without pauses for at most this many seconds. A zip is not begun then: it has no bound.
constexpr double kQuitBound = 5;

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
    record->drop |= Deleted(*record);
    if (records.empty()) deletes.clear();
    return record;
  }

  /// Back at the head, as though it had not been taken.
  void PutBack(Ref<Record> record) {
    const std::lock_guard lock(mutex);
    records.push_front(std::move(record));
  }

  /// Those that would not be dropped when taken.
  size_t CountLive() {
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(records,
                                 [&](const Ref<Record>& record) { return !record->drop && !Deleted(*record); });
  }

  /// Every record of the file that is queued now is dropped when it comes to be run. The mark is taken then rather
  /// than at once, so that a long queue of deletes costs no scan of the queue each.
  void DropQueued(const OptionalText& filePath) {
    const std::lock_guard lock(mutex);
    if (!records.empty()) deletes[filePath] = added;
  }

  /// Under the lock.
  bool Deleted(const Record& record) const {
    const auto deleted = deletes.find(record.filePath);
    return deleted != deletes.end() && record.order < deleted->second;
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

/// False when the stop cut it short.
bool CompressDir(const Record& record, const std::stop_token& stop) {
  const auto arguments = Arguments(record, 4);
  const auto level = ParseNumber<int>(arguments[1]);
  const std::string includeRoot = ToLower(Trim(arguments[3]));
  if (!level || (includeRoot != "true" && includeRoot != "false")) {
    throw Error("compressDir cannot read its level or its truth value: {}", record.filePath.value_or(""));
  }
  const int result = FileUtility::ZipResult(
      [&] { ZipFile(arguments[2], stop).PackFolder(arguments[0], *level, includeRoot == "true"); }, stop);
  return result == FileUtility::kZipSucceeded || !stop.stop_requested();
}

enum class Ran { Quietly, Reporting, CutShort };

Ran Perform(Record& record, const std::stop_token& stop) {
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
    return Ran::Reporting;
  } else if (record.method == "compressDir") {
    return CompressDir(record, stop) ? Ran::Reporting : Ran::CutShort;
  } else if (record.method == "readAllBytes") {
    record.content = FileUtility::ReadAllBytes(path);
    return Ran::Reporting;
  }
  return Ran::Quietly;
}

/// A record that the stop cut short goes back to the head of the queue, unrun.
void Run(Ref<Record> record, const std::stop_token& stop) {
  Ran ran = Ran::Quietly;
  Guarded([&] {
    ran = Perform(*record, stop);
    if (ran == Ran::Reporting) s_finished_queue.Add(record);
  });
  if (ran == Ran::CutShort) s_queue.PutBack(std::move(record));
}

/// What the scripts queued before quitting is theirs to rely on, in its order, as far as the bound allows. The first
/// operation that is not run then ends the run-out: a later one may count on it, as a delete of a log on its archive.
void RunOut() {
  const double deadline = GameTime::PreciseReal() + kQuitBound;
  while (Ref<Record> record = s_queue.Take()) {
    if (record->drop) continue;
    if (record->method == "compressDir" || GameTime::PreciseReal() >= deadline) {
      s_queue.PutBack(std::move(record));
      break;
    }
    Run(std::move(record), {});
  }
  const size_t left = s_queue.CountLive();
  if (left > 0) Log::Error("{} queued file operations were not run before quitting", left);
}

void Work(const std::stop_token& stop) {
  // From the quit on, what is queued runs without pauses. The queue is run out only at the stop, which comes once every
  // quit handler has run, so that what those queue is run too. A stop comes only when the world quits, also when
  // nothing told the thread to end.
  for (bool ran = false; !ended && (quitting && ran ? !stop.stop_requested() : WorkerThread::Sleep(kPause, stop));) {
    Ref<Record> record = s_queue.Take();
    ran = record != nullptr;
    if (record && !record->drop) Run(std::move(record), stop);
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
