/*
 * Builds web operations and hands them to the main thread dispatcher, which steps them. The single
 * requests differ only in the transfer they create and in whether they take a time limit.
 * GetConcurrence starts several GETs at once and joins their callbacks through a shared record, so
 * that the caller hears of one outcome.
 */
#include "client/net/www_util.h"

#include "client/host/core/main_thread_dispatcher.h"

namespace parlour {
namespace {

/// A race, which its operations keep alive. The losers run on to their own end.
struct WWWConcurrence {
  // The flag is set before the callback runs, so a second success returns at the first line.
  void Complete(WWWOperation& operation) {
    if (mFinish || !mOnComplete) return;
    mFinish = true;
    mWWWOperationList.clear();
    mOnComplete(operation);
  }

  void Fail(WWWOperation& operation) {
    std::erase(mWWWOperationList, &operation);
    // Of three requests, the first two failures leave entries in the list and only the third
    // reports. After a win the list is empty too, and then mFinish is what keeps a loser's failure
    // quiet.
    if (!mWWWOperationList.empty() || mFinish || !mOnError) return;
    mFinish = true;
    mOnError(operation);
  }

  /// Only compared.
  std::vector<const WWWOperation*> mWWWOperationList;
  WWWOperation::Handler mOnComplete;
  WWWOperation::Handler mOnError;
  bool mFinish = false;
};

// Serves both kinds of request; callers that pass no limit, such as Post, get an operation that
// does not time out.
template <class Request>
Ref<WWWOperation> Start(Ref<Request> transfer, float overTime = 0) {
  const auto operation = New<WWWOperation>(std::move(transfer), overTime);
  MainThreadDispatcher::AddRoutine(operation);
  return operation;
}

}  // namespace

void WWWUtil::Describe(TypeBuilder<WWWUtil>& type) {
  type.Static("Get", &Get)
      .Names("url")
      .Static("GetSafe", &GetSafe)
      .Names("url, overTime")
      .Static("Post", &Post)
      .Names("url, form, progress(progress)")
      .Static("Post_Data", &Post_Data)
      .Names("url, postData, headers")
      .Static("GetFromWebRequest", &GetFromWebRequest, Defaults(0))
      .Names("url, overTime")
      .Static("GetConcurrence", &GetConcurrence)
      .Names("urls, timeOut, onComplete(operation), onError(operation)");
}

Ref<WWWOperation> WWWUtil::GetSafe(std::string url, float overTime) {
  return Start(New<PolledRequest>(std::move(url)), overTime);
}

Ref<WWWOperation> WWWUtil::Post(std::string url, const WebForm& form, Callback<void(float)>) {
  return Start(New<PolledRequest>(std::move(url), form));
}

Ref<WWWOperation> WWWUtil::Post_Data(std::string url, ByteView postData,
                                     const std::optional<OrderedMap<std::string, std::string>>& headers) {
  return Start(New<PolledRequest>(std::move(url), postData, headers));
}

// The result has to be read through Response(), since text() and texture() give none for this
// kind.
Ref<WWWOperation> WWWUtil::GetFromWebRequest(std::string url, float overTime) {
  return Start(WebRequest::Get(std::move(url)), overTime);
}

void WWWUtil::GetConcurrence(const std::vector<std::string>& urls, float timeOut, WWWOperation::Handler onComplete,
                             WWWOperation::Handler onError) {
  // The handlers share ownership of the race. Each operation drops its handlers when it ends, so
  // the race goes with the last of them.
  const auto race = std::make_shared<WWWConcurrence>();
  race->mOnComplete = std::move(onComplete);
  race->mOnError = std::move(onError);
  // With no addresses nothing starts, and neither callback is called.
  for (const std::string& url : urls) {
    const auto operation = GetSafe(url, timeOut);
    // No operation is stepped before this loop is over, so an early failure cannot find the list
    // empty while others are still to be added.
    race->mWWWOperationList.push_back(operation.Get());
    operation->Subscribe([race](WWWOperation& ended) { race->Complete(ended); },
                         [race](WWWOperation& ended) { race->Fail(ended); });
  }
}

}  // namespace parlour
