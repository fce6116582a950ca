#include "platform/web/web_types.h"

#include "platform/web/address.h"
#include "platform/web/polled_request.h"
#include "platform/web/texture_request.h"

namespace parlour {

TypeList WebTypes() {
  return kTypeList<WebRequest, WebRequestOperation, PolledRequest, WebForm, UploadHandler, DownloadHandler,
                   BufferDownloadHandler, FileDownloadHandler, BundleDownloadHandler, TextureDownloadHandler,
                   TextureRequest, Address>;
}

}  // namespace parlour
