#include "client/resources/resource_types.h"

#include "client/resources/file_utility.h"
#include "client/resources/up_loader.h"

namespace parlour {

TypeList ResourceTypes() { return kTypeList<UpLoader, FileUtility>; }

}  // namespace parlour
