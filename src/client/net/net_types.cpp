#include "client/net/net_types.h"

#include "client/net/http_client.h"

namespace parlour {

TypeList NetTypes() { return kTypeList<HttpClient>; }

}  // namespace parlour
