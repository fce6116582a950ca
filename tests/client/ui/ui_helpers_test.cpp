/*
 * Checks the small helpers scripts use on scene objects: finding, copying, moving and tweening
 * them, routing drags, and keeping the sorting orders of inner canvases in line. Each test spawns
 * its canvas from JSON, works on it from Lua and compares the state of the scene afterwards.
 */
#include "platform/motion/tween_system.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

class UiHelpers : public UiTest {
 protected:
  // As a member of the derived fixture it is built after the base fixture and destroyed before it.
  TweenSystem tweens{world};
};

// The search through children passes over the inactive one, while a search by path finds it, and
// an unknown type gives nil rather than an error. The parent's scale of 2 tells local from world
// space: AddY moves by 10 in the world, which is 10 / 2 = 5 locally. Both tweens last 0.1 seconds,
// so waiting for the second is enough to see the colour settled too.
TEST_F(UiHelpers, FindCopyMoveAndTween) {
  SpawnCanvas(R"({"name": "Big", "transform": {"localScale": [2, 2, 2]}, "children": [
    {"name": "Hidden", "active": false, "components": [{"type": "Engine.UI.Text"}]},
    {"name": "Card", "transform": {"anchoredPosition": [5, 0]}, "components": [{"type": "Engine.UI.Image"}]}]})");
  LuaRoutine(R"(
    local big, card = find "Big".sceneObject, find "Big/Card"
    equal(ComponentUtil.GetComponentInChildren(big, "Engine.UI.Text"), nil)
    equal(ComponentUtil.GetComponentWithSimple(big, "Hidden", "Engine.UI.Text").name, "Hidden")
    equal(ComponentUtil.GetComponents(big, "No.Such"), nil)
    near(ComponentUtil.InstantiateLocal(card.sceneObject, big).transform.localPosition, { x = 5 })
    near(ComponentUtil.InstantiateLocal(card.sceneObject, { x = 0, y = 1, z = 0 }).transform.localPosition, { x = 0, y = 1 })
    near(ComponentUtil.InstantiateGlobal(card.sceneObject).transform.position, { x = card.position.x })

    TransformUtil.AddY(card, 10, false)
    near(card.localPosition, { x = 5, y = 5 })
    local image = ComponentUtil.AddComponent(card.sceneObject, Engine.UI.Image)
    TweenBridge.Color(image, 0, 0.5, 1, 1, 0.1)
    Routine.Wait(TweenBridge.AnchorPos(card, 30, 40, 0.1, false))
    near(card.anchoredPosition, { x = 30, y = 40 })
    near(image.color, { r = 0, g = 0.5, b = 1 }))");
}

// The list scrolls only vertically. A drag of 150 across and 100 up is mainly horizontal, so it
// goes to the scripts whole and the row stays at 0 despite the vertical part. A vertical drag goes
// to the list and the scripts hear nothing. Without inertia the row doesn't move on after the
// drag.
TEST_F(UiHelpers, ADragIsLockedToTheScrollViewOrToTheScripts) {
  SpawnCanvas(R"({"name": "List", "transform": {"sizeDelta": [400, 400]},
    "components": [{"type": "Engine.UI.ScrollView", "content": "List/Row", "horizontal": false, "inertia": false}],
    "children": [{"name": "Row", "transform": {"sizeDelta": [400, 2000]}, "components": [
      {"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}, {"type": "UIExtend.GameEventCollector"},
      {"type": "GameEventTriggerDragScrollListener", "scroll": "List", "gameEventCollector": "List/Row"}]}]})");
  LuaRoutine(R"(
    local row, drags = find "List/Row", 0
    function UIExtend.GameUIEventDispatcher.onDragFn() drags = drags + 1 end
    drag(find "List", { 150, 100 })
    assert(drags > 0 and row.anchoredPosition.y == 0)
    drags = 0
    drag(find "List", { 0, 150 })
    assert(drags == 0 and row.anchoredPosition.y > 100))");
}

// Orders are relative to the view's 20: the canvas with sortLayer -1 gets 19 and the renderer with
// 3 gets 23. The second call is the point of the loop, since adding 20 to the current value again
// would give 43. The empty entry in m_canvasList has to be passed over.
TEST_F(UiHelpers, InnerCanvasesAndRenderersFollowTheViewWithoutDrift) {
  SpawnCanvas(R"({"name": "View", "components": [{"type": "Engine.Canvas", "sortingOrder": 20},
      {"type": "GameModule", "m_canvasList": [{"type": "canvas", "canvas": "View/Back", "sortLayer": -1}, {}]}],
    "children": [{"name": "Back", "components": [{"type": "Engine.Canvas"},
      {"type": "Engine.MeshRenderer", "sortingOrder": 3}, {"type": "RendererSorting", "gameModule": "View"}]}]})");
  Lua(R"(
    find("View", GameModule):SetLayers()
    for _ = 1, 2 do find("View", GameModule):SetRendererSortingOrder() end
    equal({ find("View/Back", Engine.Canvas).sortingOrder, find("View/Back", Engine.MeshRenderer).sortingOrder }, { 19, 23 }))");
}

}  // namespace
}  // namespace parlour
