#pragma once

#include <map>

#include "client/resources/version_list.h"
#include "platform/meta/event.h"
#include "platform/scene/routine.h"
#include "platform/web/web_request.h"

namespace parlour {

/// The hot update: brings the persistent data folder up to date with the update store, one file at a time. However it
/// is interrupted, the local list names only files that are whole, and the next run goes on from there.
class UpLoader {
  PARLOUR_STATIC_CLASS(UpLoader, "Uploader.UpLoader");

  using FileStat = parlour::FileStat;
  /// (k, n, true) after file k of n; (0, 0, true) when there is nothing to fetch; (0, 0, false) for a failed run.
  using UpdateProcess = Callback<void(uint64_t current, uint64_t all, bool success)>;
  /// (bytes, their count, error text); the error text is empty after a success.
  using Received = std::function<void(std::string_view, uint64_t, const std::string&)>;

  /// One run. It waits while another one is under way.
  static Routine CheckUpdate();
  /// Deletes the files that the store no longer has.
  static void OnDownLoadOver();

  static inline OptionalText RemoteUrl;
  /// The transfer in flight.
  static inline Ref<WebRequest> req;
  static inline uint64_t allNeedTransferred = 0;
  static inline uint64_t currentTransferred = 0;
  static Event<uint64_t, uint64_t, bool>& CallbackProcess();

 private:
  static Routine Update(bool& succeeded);
  static Routine DownloadFile(std::string url, Received cb);
  static bool TakeRemoteList(std::string_view bytes, const std::string& error);
  static bool TakeLocalList(std::string_view bytes, const std::string& error);
  static bool TakeFile(const FileStat& record, std::string_view bytes, const std::string& error);
  /// Deletes the leftovers that stand where the file must go: those below its place and one where a folder on its way
  /// must be. Then a folder at its place that holds only folders goes too.
  static void ClearWayFor(const std::string& name);
  static std::vector<FileStat> Compare();
  static void FileSave(const std::string& path, std::string_view bytes);
  static void SaveUpload(const FileStat& record);
  static void Report(uint64_t current, uint64_t all, bool success);

  static const std::string Version;
  static inline VersionList Remote;
  static inline VersionList Local;
  /// After the compare, the leftovers.
  static inline std::vector<std::string> AllOriginFilesName;
  /// The same by their places, so that a file finds those in its way.
  static inline std::multimap<std::string, std::string> LeftoversByPlace;
};

}  // namespace parlour
