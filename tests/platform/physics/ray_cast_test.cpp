/*
 * Casts rays at box colliders and asks a flat collider about points, through the Lua API. Both
 * tests build their scene from JSON with Spawn and check it in one script, whose later checks
 * depend on what its earlier lines changed.
 */
#include "support/world_test.h"

namespace parlour {
namespace {

using RayCastTest = WorldTest;

TEST_F(RayCastTest, FindsLiveBoxesByDistanceAndLayer) {
  Spawn(R"({"children": [
    {"name": "Far", "layer": "UI", "transform": {"localPosition": [0, 0, 20]},
     "components": [{"type": "Engine.BoxCollider", "center": [0, 0, 1], "size": [8, 8, 0]}]},
    {"name": "Near", "transform": {"localPosition": [0, 0, 10], "localRotation": [0, 90, 0], "localScale": [4, 1, 1]},
     "components": [{"type": "Engine.BoxCollider"}]}]})");
  // Near is turned a quarter about y, so its scaled side of 4 lies along z, from 8 to 12, and x
  // runs from -0.5 to 0.5. Far is a plane at 20 + 1 = 21. The direction has length 5, yet
  // distances are in world units. A ray that starts inside Near, at z = 10, goes on to Far.
  Lua(R"(
    local Physics, ahead = Engine.Physics, {x = 0, y = 0, z = 5}
    local function from(x, z) return Engine.Vector3(x, 0, z) end
    local hit = Physics.CastRay(from(0, 0), ahead)
    equal(hit.collider.name, "Near")
    near(hit.distance, 8)
    near(hit.point, {x = 0, z = 8})
    near(hit.normal, {x = 0, z = -1})
    near(Physics.CastRayThroughAll(from(0, 0), ahead)[1].distance, 21)

    equal(Physics.CastRay(from(0, 0), ahead, 100, Engine.Layers.MaskOf {"UI"}).collider.name, "Far")
    equal(Physics.CastRay(from(0.6, 0), ahead).collider.name, "Far")
    equal(Physics.CastRay(from(0, 10), ahead).collider.name, "Far")
    equal(Physics.CastRay(from(0, 0), ahead, 7.9), nil)
    equal(Physics.CastRay(from(0, 30), ahead), nil)
    equal(Physics.CastRay(from(0 / 0, 0), ahead), nil)
    equal(Physics.CastRay(from(0, 0), from(0, 0)), nil)
    hit.collider.enabled = false
    equal(#Physics.CastRayThroughAll(from(0, 0), ahead), 1)
  )");
}

TEST_F(RayCastTest, AFlatShapeHoldsThePointsInsideItsOutlineWhereverItIsMoved) {
  Spawn(R"({"name": "Bow", "transform": {"localPosition": [100, 0, 0], "localScale": [2, 2, 1]}, "components": [
    {"type": "Engine.PolygonCollider", "points": [[0, 0], [10, 10], [10, 0], [0, 10]], "offset": [-5, -5]}]})");
  // World x is 100 + 2 * (point - 5), so x = 94 is outline point 2; with the offset at zero, that
  // point is at x = 104.
  Lua(R"(
    local shape = Engine.SceneObject.Find("Bow"):GetComponent(Engine.FlatCollider)
    local function holds(x, y) return shape:Contains(Engine.Vector2(x, y)) end
    -- The outline crosses itself in the middle: its two triangles hold points, the gaps between them do not.
    equal({ holds(94, 0), holds(106, 0), holds(100, 6), holds(100, -6), holds(111, 0) }, { true, true, false, false, false })
    shape.offset = Engine.Vector2(0, 0)
    equal({ holds(104, 10), holds(94, 0) }, { true, false })
    shape.enabled = false
    equal(holds(104, 10), false)
  )");
}

}  // namespace
}  // namespace parlour
