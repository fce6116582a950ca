#pragma once

#include "platform/meta/type_info.h"

namespace parlour {

/// The types that scripts and templates can meet: those of the catalogue, and all that their bases and members lead to.
std::vector<const TypeInfo*> VisibleTypes();

}  // namespace parlour
