#pragma once

#include "client/net/www_operation.h"

namespace parlour {

/// Starts web operations, whose first step comes in the dispatcher's next pass: in time to subscribe to them.
class WWWUtil {
  PARLOUR_STATIC_CLASS(WWWUtil, "WWWUtil");

  static Ref<WWWOperation> Get(std::string url) { return GetSafe(std::move(url), 0); }
  static Ref<WWWOperation> GetSafe(std::string url, float overTime);
  /// `progress` is not used.
  static Ref<WWWOperation> Post(std::string url, const WebForm& form, Callback<void(float)> progress);
  static Ref<WWWOperation> Post_Data(std::string url, ByteView postData,
                                     const std::optional<OrderedMap<std::string, std::string>>& headers);
  static Ref<WWWOperation> GetFromWebRequest(std::string url, float overTime = 0);
  /// Races one GET for each address. Reports the first success, or the last failure when they have all failed.
  static void GetConcurrence(const std::vector<std::string>& urls, float timeOut, WWWOperation::Handler onComplete,
                             WWWOperation::Handler onError);
};

}  // namespace parlour
