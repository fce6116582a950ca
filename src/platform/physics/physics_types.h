/*
 * Offers the physics types as one list, without their own headers.
 */
#pragma once

#include "platform/meta/type_catalog.h"

namespace parlour {

TypeList PhysicsTypes();

}  // namespace parlour
