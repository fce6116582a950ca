#include "client/resources/up_loader.h"

#include "base/files.h"
#include "base/log.h"
#include "base/utf.h"
#include "client/host/core/content_layout.h"
#include "platform/device/application.h"

namespace parlour {
namespace {

constexpr float kTimeoutSeconds = 120;

/// Marks a run as under way, also when its routine is stopped in the middle.
struct ActiveRun {
  ActiveRun() { exists = true; }
  ~ActiveRun() { exists = false; }
  static inline bool exists = false;
};

std::string LocalPath(std::string_view name) { return fmt::format("{}/{}", Application::PersistentDataPath(), name); }

}  // namespace

const std::string UpLoader::Version(kVersionListName);

void UpLoader::Describe(TypeBuilder<UpLoader>& type) {
  type.Static("CheckUpdate", &CheckUpdate)
      .Static("OnDownLoadOver", &OnDownLoadOver)
      .StaticField("RemoteUrl", &RemoteUrl)
      .StaticField("req", &req)
      .StaticField("allNeedTransferred", &allNeedTransferred)
      .StaticField("currentTransferred", &currentTransferred)
      .StaticProperty("CallbackProcess", []() -> EventBase& { return CallbackProcess(); });
}

Event<uint64_t, uint64_t, bool>& UpLoader::CallbackProcess() {
  static const auto event = New<Event<uint64_t, uint64_t, bool>>();
  return *event;
}

Routine UpLoader::CheckUpdate() {
  while (ActiveRun::exists) co_await NextFrame();
  const ActiveRun run;
  bool succeeded = false;
  try {
    co_await Update(succeeded);
  } catch (const std::exception& error) {
    Log::Exception(error);
    succeeded = false;
  }
  if (!succeeded) Report(0, 0, false);
}

Routine UpLoader::Update(bool& succeeded) {
  const Received takeRemoteList = [&](auto bytes, auto, auto& error) { succeeded = TakeRemoteList(bytes, error); };
  co_await DownloadFile(RemoteUrl.value_or("") + "/" + Version, takeRemoteList);
  if (!succeeded) co_return Log::Error("remote version error");

  const Received takeLocalList = [&](auto bytes, auto, auto& error) { succeeded = TakeLocalList(bytes, error); };
  if (FileExists(LocalPath(Version))) {
    co_await DownloadFile("file://" + LocalPath(Version), takeLocalList);
  } else {
    TakeLocalList("", "");
  }
  if (!succeeded) co_return Log::Error("local version error");

  const std::vector<FileStat> downloads = Compare();
  if (downloads.empty()) Report(0, 0, true);
  for (const FileStat& record : downloads) {
    const Received takeFile = [&](auto bytes, auto, auto& error) { succeeded = TakeFile(record, bytes, error); };
    co_await DownloadFile(RemoteUrl.value_or("") + record.Filename, takeFile);
    if (!succeeded) break;
  }
}

Routine UpLoader::DownloadFile(std::string url, Received cb) {
  const Ref<WebRequest> request = req = WebRequest::Get(std::move(url));
  request->timeout = kTimeoutSeconds;
  request->Send();
  while (!request->IsDone()) co_await EndOfFrame();

  const HttpResponse& response = request->Response();
  // Else a part, or a page about the file, would be kept as the file wherever its MD5 text cannot be checked.
  const std::string error = response.WhyNotWhole();
  const std::string_view bytes = error.empty() ? response.body : std::string_view();
  cb(bytes, bytes.size(), error);
  if (request) request->Release();
}

bool UpLoader::TakeRemoteList(std::string_view bytes, const std::string& error) {
  if (!error.empty()) {
    Log::Error("remote version file error:{}", error);
    return false;
  }
  if (bytes.empty()) {
    Log::Error("remote version file is empty");
    return false;
  }
  Remote.Clear();
  if (const int line = ReadVersionList(DecodeUtf8(bytes), Remote)) {
    Log::Error("remote version file error at line:{}", line);
    return false;
  }
  Log::Info("Remote.count:{}", Remote.Count());
  return true;
}

bool UpLoader::TakeLocalList(std::string_view bytes, const std::string& error) {
  if (!error.empty()) {
    Log::Error("local version file error:{}", error);
    return false;
  }
  Local.Clear();
  AllOriginFilesName.clear();
  if (bytes.empty()) return true;
  if (const int line = ReadLocalVersionList(DecodeUtf8(bytes), Local)) {
    Log::Error("local version file error at line:{}", line);
    return false;
  }
  Log::Info("Debug.count:{}", Local.Count());
  // Compare rewrites a list that has records. One that is only a torn line must lose it too, before the next append.
  if (Local.IsEmpty()) FileSave(Version, "");
  return true;
}

std::vector<FileStat> UpLoader::Compare() {
  // A record outlives its file when a run is killed while it deletes the leftovers, or when something else deletes it.
  // Its name is then no longer held, so that the file is fetched again while the store has it.
  const bool isRewritten = !Local.IsEmpty();
  std::vector<std::string> gone;
  for (const VersionRecord record : Local) {
    if (!FileExists(LocalPath(record.Filename))) gone.emplace_back(record.Filename);
  }
  for (const std::string& name : gone) Local.Remove(name);

  VersionDifference difference = CompareVersionLists(Remote, Local);
  currentTransferred = 0;
  allNeedTransferred = difference.downloads.size();
  AllOriginFilesName = std::move(difference.leftovers);
  LeftoversByPlace.clear();
  for (const std::string& name : AllOriginFilesName) LeftoversByPlace.emplace(PlaceOf(name), name);
  if (isRewritten) {
    for (const std::string& name : difference.outdated) {
      RemoveFile(LocalPath(name));
      Local.Remove(name);
    }
    FileSave(Version, WriteLocalVersionList(Local));
  }
  return std::move(difference.downloads);
}

bool UpLoader::TakeFile(const FileStat& record, std::string_view bytes, const std::string& error) {
  if (!error.empty()) {
    Log::Error("download file: {},error->{}", record.Filename, error);
  } else if (bytes.empty()) {
    Log::Error("download file: {} is empty file", record.Filename);
  } else if (!record.Admits(bytes)) {
    Log::Error("download file: {},error->the MD5 is not the list's", record.Filename);
  } else {
    ClearWayFor(record.Filename);
    FileSave(record.Filename, bytes);
    ++currentTransferred;
    SaveUpload(record);
    Report(currentTransferred, allNeedTransferred, true);
    return true;
  }
  return false;
}

void UpLoader::ClearWayFor(const std::string& name) {
  const std::string place = PlaceOf(name);
  std::vector<std::multimap<std::string, std::string>::iterator> inTheWay;
  for (size_t slash = place.find('/'); slash != place.npos; slash = place.find('/', slash + 1)) {
    for (auto [at, end] = LeftoversByPlace.equal_range(place.substr(0, slash)); at != end; ++at) inTheWay.push_back(at);
  }
  const std::string below = place + "/";
  for (auto at = LeftoversByPlace.lower_bound(below); at != LeftoversByPlace.end() && at->first.starts_with(below);
       ++at) {
    inTheWay.push_back(at);
  }
  for (const auto at : inTheWay) {
    Log::Info("删除本地遗留文件：{}", at->second);
    RemoveFile(LocalPath(at->second));
    Local.Remove(at->second);
    std::erase(AllOriginFilesName, at->second);
    LeftoversByPlace.erase(at);
  }
  // Also the folders of leftovers deleted in an earlier run, which left them empty.
  RemoveEmptyFolders(LocalPath(place));
  // After the files, so that a run stopped in between leaves no file unlisted that would stand in the way for good.
  if (!inTheWay.empty()) WriteFileAtomically(LocalPath(Version), WriteLocalVersionList(Local));
}

void UpLoader::FileSave(const std::string& path, std::string_view bytes) {
  const std::string target =
      path.find(Version) != path.npos ? LocalPath(path) : Application::PersistentDataPath() + path;
  Log::Info("Save File Path ->{}", target);
  CreateParentFolder(target);
  WriteFileAtomically(target, bytes);
}

void UpLoader::SaveUpload(const FileStat& record) {
  const std::string target = LocalPath(Version);
  Log::Info("Save File Path ->{}", target);
  CreateParentFolder(target);
  AppendToFile(target, record.ToLine() + FileStat::LR);
  Local.Put(record);
}

void UpLoader::OnDownLoadOver() {
  Log::Info("本地遗留文件:Count：{}", AllOriginFilesName.size());
  size_t forgotten = 0;
  for (const std::string& name : std::vector(AllOriginFilesName)) {
    Log::Info("删除本地遗留文件：{}", name);
    // One that cannot be deleted keeps its record, and is tried again next time.
    if (Guarded([&] { RemoveFile(LocalPath(name)); })) forgotten += Local.Remove(name);
  }
  if (forgotten > 0) Guarded([] { WriteFileAtomically(LocalPath(Version), WriteLocalVersionList(Local)); });
  Log::Info("下载完回调");
}

void UpLoader::Report(uint64_t current, uint64_t all, bool success) {
  CallbackProcess().RaiseGuarded(std::array{Box(current), Box(all), Box(success)});
}

}  // namespace parlour
