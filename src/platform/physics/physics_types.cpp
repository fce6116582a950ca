/*
 * Lists the physics types for the catalog, base colliders ahead of those derived from them.
 */
#include "platform/physics/physics_types.h"

#include "platform/physics/physics.h"
#include "platform/physics/polygon_collider.h"

namespace parlour {

TypeList PhysicsTypes() { return kTypeList<Collider, BoxCollider, FlatCollider, PolygonCollider, RayHit, Physics>; }

}  // namespace parlour
