/*
 * Declares the function through which callers get the widget types.
 */
#pragma once

#include "platform/meta/type_catalog.h"

namespace parlour {

TypeList WidgetTypes();

}  // namespace parlour
