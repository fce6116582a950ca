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

}  // namespace
}  // namespace parlour
