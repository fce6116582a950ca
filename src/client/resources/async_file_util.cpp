#include "client/resources/async_file_util.h"

#include <deque>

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

struct Queue {
  void Add(Ref<Record> record, bool atHead = false) {
    const std::lock_guard lock(mutex);
    records.insert(atHead ? records.begin() : records.end(), std::move(record));
  }

  Ref<Record> Take() {
    const std::lock_guard lock(mutex);
    if (records.empty()) return nullptr;
    Ref<Record> record = std::move(records.front());
    records.pop_front();
    return record;
  }

  std::mutex mutex;
  std::deque<Ref<Record>> records;
};

Queue s_queue;
Queue s_finished_queue;
bool everStarted = false;
std::atomic<bool> ended = false;

std::vector<std::string> Arguments(const Record& record, size_t count) {
  const std::string text = record.filePath.value_or("");
  const auto pieces = Split(text, ',');
  if (pieces.size() < count) throw Error("{} needs {} arguments: {}", record.method.value_or(""), count, text);
  return {pieces.begin(), pieces.end()};
}

void DropQueued(const OptionalText& filePath) {
  const std::lock_guard lock(s_queue.mutex);
  for (const Ref<Record>& record : s_queue.records) record->drop |= record->filePath == filePath;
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
    DropQueued(record.filePath);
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

void Work(const std::stop_token& stop) {
  while (!ended && WorkerThread::Sleep(kPause, stop)) {
    Guarded([&] {
      const Ref<Record> record = s_queue.Take();
      if (record && !record->drop && Perform(*record, stop)) s_finished_queue.Add(record);
    });
  }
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
  WorkerThread::Start(Work);
  everStarted = true;
}

void AsyncFileUtil::EndFileOperationTread() { ended = true; }

int AsyncFileUtil::GetFileOperationCount() {
  const std::lock_guard lock(s_queue.mutex);
  return static_cast<int>(s_queue.records.size());
}

Ref<AsyncFileOperationData> AsyncFileUtil::GetFinishedAsyncFileOperationData() { return s_finished_queue.Take(); }

}  // namespace parlour
