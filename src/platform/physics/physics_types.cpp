#include "platform/physics/physics_types.h"

#include "platform/physics/physics.h"

namespace parlour {

TypeList PhysicsTypes() { return kTypeList<Collider, BoxCollider, RayHit, Physics>; }

}  // namespace parlour
