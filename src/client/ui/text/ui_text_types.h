/*
 * Declares the function that returns the text types as one list.
 */
#pragma once

#include "platform/meta/type_catalog.h"

namespace parlour {

TypeList UiTextTypes();

}  // namespace parlour
