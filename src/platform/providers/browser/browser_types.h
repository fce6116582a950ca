/*
 * Declares the function that returns the browser's types as a list.
 */
#pragma once

#include "platform/meta/type_catalog.h"

namespace parlour {

TypeList BrowserTypes();

}  // namespace parlour
