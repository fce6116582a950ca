#pragma once

#include <string>

namespace parlour {

/// A web client that blocks the thread that calls it.
class WebClientto {
 public:
  explicit WebClientto(int timeout) : Timeout(timeout) {}

  /// The body of a GET. Throws for any failure, an error status included.
  std::string DownloadData(std::string url) const;

  /// In milliseconds, for the response and for each read. A body that flows takes as long as it needs.
  int Timeout;
};

}  // namespace parlour
