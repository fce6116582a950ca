/*
 * Fetches text, bytes and images over HTTP in three styles. GetBlocking and GetTxtMessage hold the
 * calling thread until the answer is there, the image download and GetText run as routines on the
 * MainThreadDispatcher, and PostWebRequest sends on a worker thread and passes the answer to the
 * dispatcher. Downloaded sprites go into HelpFun::m_SpriteList under their URL, and later requests
 * look there first. Failures surface differently in each style: as an exception, a log entry, the
 * text "false" or a default text.
 */
#include <thread>

#include "base/log.h"
#include "base/utf.h"
#include "client/host/core/main_thread_dispatcher.h"
#include "client/util/help_fun.h"
#include "platform/gui/image.h"
#include "platform/scene/worker_thread.h"
#include "platform/web/polled_request.h"

// The members of HelpFun that fetch from the web.

namespace parlour {
namespace {

constexpr float kGetSeconds = 2;
constexpr double kPostSeconds = 100;

/// A sprite that scripts have destroyed counts as absent.
Ref<Sprite> CachedSprite(const std::string& url) {
  // Uses find, since operator[] would add an empty entry for a URL that was never fetched.
  const auto found = HelpFun::m_SpriteList.find(url);
  return found == HelpFun::m_SpriteList.end() ? nullptr : found->second;
}

// The parameters are held by value because the routine is suspended between frames and outlives
// the call that made it.
Routine DownloadSprite(std::string url, HelpFun::SpriteCallback callback) {
  const auto request = New<PolledRequest>(url);
  while (!request->IsDone()) co_await NextFrame();
  const Ref<Texture2D> texture = request->GetTexture();
  // A failed download ends here. The callback is not called and nothing is cached, so the next
  // request for the URL tries again.
  if (!texture) {
    Log::Warning("下载失败: {}", url);
    co_return;
  }
  const auto sprite = New<Sprite>(*texture, Rect::Between({0, 0}, texture->Size()), Vector2(0));
  Guarded([&] { callback(sprite); });
  // Two downloads of one URL can overlap, since the list is filled only at the end. The first live
  // sprite stays in the list, and the later one reaches its own callback only. An entry whose
  // sprite is gone is replaced.
  if (!CachedSprite(url)) HelpFun::m_SpriteList[url] = sprite;
}

// Calls `take` on the calling thread before it returns, or not at all. A transport error throws to
// the caller, but a cut-short answer and any exception out of `take` are only logged.
void GetBlocking(std::string url, const std::function<void(int status, const std::string& body)>& take) {
  const HttpResponse response = SendAndWait(BoundedGet(std::move(url), kGetSeconds));
  if (!response.error.empty() && !response.isCutShort) throw Error(response.error);
  try {
    // Thrown inside the try so that the handler below logs it.
    if (response.isCutShort) throw Error(response.error);
    take(response.status, response.body);
  } catch (const std::exception& error) {
    HelpFun::LogMain(fmt::format("HttpGetMessage error {}", error.what()));
  }
}

Routine GetText(std::string url, Callback<void(std::string, std::string)> callback) {
  const auto request = WebRequest::Get(std::move(url));
  request->timeout = kGetSeconds;
  request->Send();
  // Waits a frame before the first look, so the callback never runs in the step that sent the
  // request.
  do {
    co_await NextFrame();
  } while (!request->IsDone());
  const OptionalText error = request->ErrorText();
  const std::string text = error ? *error : request->Text();
  Log::Write(LogType::Log, text);
  callback(error ? "false" : "true", text);
}

// Has nothing to wait for: it exists to have the dispatcher call the callback. It owns both
// arguments, since the worker that made it may be gone by then.
Routine HandOver(Callback<void(std::string)> callback, std::string text) {
  callback(std::move(text));
  co_return;
}

}  // namespace

void HelpFun::DownLoadAndSetImage(const OptionalText& url, Image* image) {
  DownLoadImage(url, [target = Ref(image)](Ref<Sprite> sprite) {
    if (target) target->SetSprite(sprite);
  });
}

void HelpFun::DownLoadImage(const OptionalText& url, SpriteCallback callback) {
  if (!url || url->empty()) return;
  // A cached sprite reaches the callback before this function returns, a downloaded one through
  // the routine, so callers must cope with both orders.
  if (const Ref<Sprite> sprite = CachedSprite(*url)) return callback(sprite);
  MainThreadDispatcher::AddRoutine(DownloadSprite(*url, std::move(callback)));
}

void HelpFun::HttpGetMessage(std::string url, Callback<void(int, std::string)> callback) {
  GetBlocking(std::move(url), [&](int status, const std::string& body) { callback(status, DecodeText(body)); });
}

// The body is passed on as raw bytes, where HttpGetMessage decodes it to text.
void HelpFun::HttpGetFileMsg(std::string url, Callback<void(int, std::string)> callback) {
  GetBlocking(std::move(url), [&](int status, const std::string& body) {
    LogMain(std::to_string(body.size()));
    callback(status, body);
  });
}

// Ignores the status. The text stays empty when the answer was cut short.
std::string HelpFun::HttpOnlyGetMessage(std::string url) {
  std::string text;
  GetBlocking(std::move(url), [&](int, const std::string& body) { text = DecodeText(body); });
  return text;
}

OptionalText HelpFun::GetTxtMessage(std::string url, const OptionalText& defaultText, float outTime) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto request = New<PolledRequest>(std::move(url));
  while (!request->IsDone()) {
    // The negated comparison also treats a NaN limit as expired. With a limit of 0, a request that
    // is not yet done is given up at the first look.
    if (!(Clock::now() - start < std::chrono::duration<float>(outTime))) {
      request->Abort();
      Log::Error("GetTxtMessage out time");
      return defaultText;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const OptionalText error = request->ErrorText();
  if (error) Log::Error("GetTxtMessage error {}", *error);
  return error ? defaultText : request->Text();
}

void HelpFun::GetHttpTxt(std::string url, Callback<void(std::string, std::string)> callback) {
  MainThreadDispatcher::AddRoutine(GetText(std::move(url), std::move(callback)));
}

void HelpFun::PostWebRequest(std::string url, std::string parameters, Callback<void(std::string)> callback) {
  HttpRequest request{.method = "POST", .url = std::move(url), .body = std::move(parameters)};
  request.stallTimeout = kPostSeconds;
  request.headers.Set("Accept", "application/text");
  request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
  // The worker cannot make the dispatcher that it hands over to.
  MainThreadDispatcher::instance();
  WorkerThread::Start([request = std::move(request), callback](const std::stop_token& stop) mutable {
    const HttpResponse response = SendAndWait(std::move(request), stop);
    // Ends the worker's task only. The caller of PostWebRequest does not see this error, and the
    // callback is not called.
    if (!response.error.empty()) throw Error(response.error);
    MainThreadDispatcher::AddRoutine(HandOver(callback, DecodeText(response.body)));
  });
}

}  // namespace parlour
