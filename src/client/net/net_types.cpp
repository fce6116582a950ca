/*
 * Gathers the three networking classes into one list of types.
 */
#include "client/net/net_types.h"

#include "client/net/http_client.h"
#include "client/net/www_util.h"

namespace parlour {

TypeList NetTypes() { return kTypeList<HttpClient, WWWOperation, WWWUtil>; }

}  // namespace parlour
