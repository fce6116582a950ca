#include "client/services/service_types.h"

#include "client/services/customer_util.h"

namespace parlour {

TypeList ServiceTypes() { return kTypeList<CustomerUtil>; }

}  // namespace parlour
