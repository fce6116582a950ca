#pragma once

#include "platform/meta/type_catalog.h"

namespace parlour {

TypeList ResourceTypes();

}  // namespace parlour
