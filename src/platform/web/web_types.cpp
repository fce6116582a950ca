#include "platform/web/web_types.h"

#include "platform/web/polled_request.h"

namespace parlour {

TypeList WebTypes() {
  return kTypeList<WebRequest, WebRequestOperation, PolledRequest, WebForm, UploadHandler, DownloadHandler,
                   BufferDownloadHandler, FileDownloadHandler, BundleDownloadHandler>;
}

}  // namespace parlour
