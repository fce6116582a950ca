#include "base/files.h"
#include "base/log.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/resources/file_utility.h"
#include "platform/assets/zip_file.h"
#include "platform/scene/worker_thread.h"

// The members of FileUtility that work on zip archives.

namespace parlour {
namespace {

using NumberCallback = FileUtility::NumberCallback;
using ZipWork = std::function<void(const ZipFile& archive, std::atomic<int>& progress)>;

/// Shared with the worker, which may outlive the routine.
struct ZipJob {
  std::atomic<int> progress = 0;
  int result = FileUtility::kZipFailed;
};

/// An extraction is the job with `onProgress`, even an empty one; its result comes a frame later.
Routine RunOnWorker(std::string archive, ZipWork work, NumberCallback onResult,
                    std::optional<NumberCallback> onProgress) {
  const auto job = std::make_shared<ZipJob>();
  const WorkerThread worker = WorkerThread::Start([job, archive, work](const std::stop_token& stop) {
    job->result = FileUtility::ZipResult([&] { work(ZipFile(archive, stop), job->progress); }, stop);
  });
  while (worker.IsRunning()) {
    if (onProgress) Guarded([&] { (*onProgress)(job->progress); });
    co_await NextFrame();
  }
  if (onProgress) co_await NextFrame();
  onResult(job->result);
}

void StartJob(std::string archive, ZipWork work, NumberCallback onResult = nullptr,
              std::optional<NumberCallback> onProgress = std::nullopt) {
  MainThreadDispatcher::instance().StartRoutine(RunOnWorker(std::move(archive), std::move(work), onResult, onProgress));
}

}  // namespace

int FileUtility::ZipResult(const std::function<void()>& work, const std::stop_token& stop) {
  try {
    work();
    return kZipSucceeded;
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) Log::Exception(error);
    return kZipFailed;
  }
}

int FileUtility::DecompressZip(const std::string& sourceFile, const std::string& extractFileDirectory, bool, bool) {
  std::atomic<int> extracted = 0;
  return ZipResult([&] { ZipFile(sourceFile).ExtractTo(extractFileDirectory, extracted); });
}

void FileUtility::Decompress7ZipAsync(const std::string& sourceFile, const std::string& extractFileDirectory, bool,
                                      bool, NumberCallback onResult, NumberCallback onProgress) {
  DirectoryCreate(extractFileDirectory);
  const auto extract = [=](const ZipFile& archive, std::atomic<int>& progress) {
    archive.ExtractTo(extractFileDirectory, progress);
  };
  StartJob(sourceFile, extract, onResult, std::make_optional(onProgress));
}

void FileUtility::CompressFir(int levelOfCompression, const std::string& zipArchive, const std::string& inFilePath,
                              bool append, const std::string& fileName, const std::string& comment) {
  if (!FileExists(inFilePath)) return;
  ZipResult([&] { ZipFile(zipArchive).AddFile(inFilePath, levelOfCompression, append, fileName, comment); });
}

void FileUtility::CompressFirAsync(int levelOfCompression, const std::string& zipArchive, const std::string& inFilePath,
                                   bool append, const std::string& fileName, const std::string& comment) {
  if (!FileExists(inFilePath)) return;
  StartJob(zipArchive, [=](const ZipFile& archive, std::atomic<int>&) {
    archive.AddFile(inFilePath, levelOfCompression, append, fileName, comment);
  });
}

void FileUtility::CompressDir(const std::string& sourceDir, int levelOfCompression, const std::string& zipArchive,
                              bool includeRoot) {
  if (!FolderExists(sourceDir)) return;
  ZipResult([&] { ZipFile(zipArchive).PackFolder(sourceDir, levelOfCompression, includeRoot); });
}

void FileUtility::CompressDirAsync(const std::string& sourceDir, int levelOfCompression, const std::string& zipArchive,
                                   bool includeRoot, NumberCallback onResult) {
  if (!FolderExists(sourceDir)) return;
  const auto pack = [=](const ZipFile& archive, std::atomic<int>&) {
    archive.PackFolder(sourceDir, levelOfCompression, includeRoot);
  };
  StartJob(zipArchive, pack, onResult);
}

}  // namespace parlour
