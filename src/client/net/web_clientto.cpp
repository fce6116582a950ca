/*
 * Sends a GET, waits for it, and turns the response's error text into an exception.
 */
#include "client/net/web_clientto.h"

#include "base/error.h"
#include "platform/web/http.h"

namespace parlour {

std::string WebClientto::DownloadData(std::string url) const {
  // Milliseconds become seconds: 2500 gives 2.5.
  HttpResponse response = SendAndWait(BoundedGet(std::move(url), Timeout / 1000.0));
  if (!response.error.empty()) throw Error(response.error);
  return std::move(response.body);
}

}  // namespace parlour
