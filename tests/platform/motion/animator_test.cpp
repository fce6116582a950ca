/*
 * Drives an animator through a two-state graph and reads the result from the door's x position.
 * Because one state's clip holds x at 0 and the other's at 100, x shows directly how far a fade
 * has come. The tests count frames of 1/60 s against fade lengths and exit times.
 */
#include "support/world_test.h"

namespace parlour {
namespace {

class AnimatorTest : public WorldTest {
 protected:
  void SpawnDoor(const std::string& transitions) {
    const auto standingAt = [](int x) {
      return fmt::format(R"({{"type": "Engine.AnimationClip", "tracks": [{{"field": "localPosition.x",
                             "keys": [{{"time": 0, "value": {0}}}, {{"time": 1, "value": {0}}}]}}]}})",
                         x);
    };
    Spawn(R"({"name": "Door", "components": [{"type": "Engine.Animator", "graph": {"asset": "door"}}]})",
          {{"shut.asset.json", standingAt(0)},
           {"open.asset.json", standingAt(100)},
           {"door.asset.json", R"({"type": "Engine.AnimatorGraph",
              "parameters": [{"name": "knock", "isTrigger": true}, {"name": "wind", "value": 1}],
              "states": [{"name": "Shut", "clip": {"asset": "shut"}}, {"name": "Open", "clip": {"asset": "open"}}],
              "transitions": )" + transitions +
                                   "}"}});
    Lua("door = Engine.SceneObject.Find('Door'):GetComponent(Engine.Animator)");
  }
};

TEST_F(AnimatorTest, TriggersConditionsAndExitTimesMoveItFromStateToState) {
  // The second transition names no source state and no duration; it needs `wind` above 3 and the
  // current clip played to its end.
  SpawnDoor(R"([{"from": "Shut", "to": "Open", "duration": 0.5, "conditions": [{"parameter": "knock"}]},
                {"to": "Shut", "exitProgress": 1, "conditions": [{"parameter": "wind", "test": "Above", "value": 3}]}])");
  Step(5);
  Lua("equal(door.stateName, 'Shut'); door:SetTrigger(Engine.Animator.NameHash 'knock')");
  // One frame takes up the trigger and 15 more are half of the 0.5 s fade, hence x = 50. The
  // target state is already the current one, and the trigger has been used up.
  Step(16);
  Lua(R"(equal({door.stateName, door.isFading, door:GetBool "knock"}, {"Open", true, false})
         near(door.transform.localPosition.x, 50, 0.1)
         door:SetFloat("wind", 4))");
  // `wind` is now 4, but Open has not yet played its full second; 20 frames later it has.
  Step(30);
  Lua("equal({door.stateName, door.transform.localPosition.x}, {'Open', 100})");
  Step(20);
  // Disabling the animator resets both the state and the parameters, so `wind` falls from 4 to its
  // initial 1.
  Lua(R"(equal({door.stateName, door.transform.localPosition.x}, {"Shut", 0})
         door:Play("Open", 0.25)
         near(door.stateProgress, 0.25)
         raises('"Ajar": the animator has no such state', door.Play, door, "Ajar")
         raises("no such parameter", door.SetBool, door, 7, true)
         door.enabled = false
         equal({door.stateName, door:GetInteger "wind"}, {"Shut", 1}))");
}

TEST_F(AnimatorTest, ATransitionToNowhereIsRefused) {
  EXPECT_THAT(ErrorOf([&] { SpawnDoor(R"([{"to": "Ajar"}])"); }), testing::HasSubstr("no state \"Ajar\""));
}

}  // namespace
}  // namespace parlour
