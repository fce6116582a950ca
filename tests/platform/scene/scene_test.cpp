/*
 * Tests the life of components, routines, time, scenes and transforms in a world stepped by hand,
 * 60 frames to a second. Probe passes its steps to a listener; the listener from AddProbe appends
 * them through Note to one string, which Steps returns and empties. A test can so compare the
 * whole order of events since its last look. The routines Outer and Inner write to the same
 * string.
 */
#include <random>

#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Tells `hear` of each of its steps.
class Probe final : public ScriptComponent {
 public:
  using Listener = std::function<void(Probe&, std::string_view step)>;
  explicit Probe(Listener hear) : _hear(std::move(hear)) {}

 private:
  void Wake() override { _hear(*this, "wake"); }
  void OnEnable() override { _hear(*this, "enable"); }
  void Start() override { _hear(*this, "start"); }
  void FixedUpdate() override { _hear(*this, "fixed"); }
  void Update() override { _hear(*this, "update"); }
  void LateUpdate() override { _hear(*this, "late"); }
  void OnDisable() override { _hear(*this, "disable"); }
  void OnDestroy() override { _hear(*this, "destroy"); }
  void OnFocus(bool) override { _hear(*this, "focus"); }
  void OnQuit() override { _hear(*this, "quit"); }

  Listener _hear;
};

class SceneTest : public WorldTest {
 protected:
  Probe& AddProbe(SceneObject& object) {
    return object.AddComponent<Probe>([this](Probe&, std::string_view step) { Note(step); });
  }
  void Note(std::string_view step) { _steps.append(_steps.empty() ? "" : " ").append(step); }
  std::string Steps() { return std::exchange(_steps, {}); }

  Routine Inner(bool fails) {
    co_await EndOfFrame();
    Note("end");
    if (fails) throw Error("inner failed");
  }

  Routine Outer() {
    Note("begun");
    co_await NextFrame();
    Note("next");
    co_await Inner(false);
    // The half frame keeps rounding from deciding when this ends: from frame 1 it takes 3 more
    // frames, to frame 4.
    co_await Seconds(2.5f / 60);
    Note(fmt::format("frame{}", GameTime::Frame()));
    // The error thrown in Inner comes out of this await and ends Outer.
    co_await Inner(true);
    Note("never");
  }

 private:
  std::string _steps;
};

TEST_F(SceneTest, AComponentLivesInOrder) {
  SceneObject& parent = SceneObject::Create("Parent");
  // Under an inactive parent the probe does not even wake.
  parent.SetActive(false);
  const Ref probe = &AddProbe(SceneObject::Create("Child", &parent.GetTransform()));
  const Connection draw = world.On(FramePhase::Draw).Connect([this] { Note("draw"); });
  EXPECT_EQ(Steps(), "");
  parent.SetActive(true);
  Step(2);
  EXPECT_EQ(Steps(), "wake enable start update late draw fixed update late draw");
  probe->SetEnabled(false);
  // Focus reaches a disabled component too.
  world.SetFocus(false);
  Step();
  probe->SetEnabled(true);
  // Destroy waits for the next step, after the late updates and before the draw, so the Ref holds
  // until then.
  parent.Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(Steps(), "disable focus draw enable fixed update late disable destroy draw");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Name(), Error);
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirComponent) {
  Probe& host = SceneObject::Create("Host").AddComponent<Probe>([](auto&, auto) {});
  host.StartRoutine(Outer());
  Step(9);
  EXPECT_EQ(Steps(), "begun next end frame4 end");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("inner failed"));

  host.StartRoutine(Outer());
  // Calls fall due 0, 2 and 4 frames from now. Deactivating the owner ends the routine before it
  // notes next, but the calls go on until the component is destroyed.
  host.CallAfter(
      0, [this] { Note("called"); }, 2.0f / 60);
  host.Owner().SetActive(false);
  Step(4);
  host.DestroyNow();
  Step(4);
  EXPECT_EQ(Steps(), "begun called called called");
}

TEST_F(SceneTest, TheTimeScaleMovesOnlyGameTime) {
  GameTime::SetScale(0.5f);
  Step(60);
  EXPECT_NEAR(GameTime::Now(), 0.5, 1e-5);
  EXPECT_NEAR(GameTime::Unscaled(), 1, 1e-5);
  // The clock jumps without a frame. Real time shows it at once, but the next delta is capped;
  // uncapped and scaled it would be 100 * 0.5 = 50.
  clock.Advance(100);
  EXPECT_NEAR(GameTime::Real(), 101, 1e-4);
  Step();
  EXPECT_LT(GameTime::Delta(), 0.2);
}

TEST_F(SceneTest, AReloadKeepsOnlyTheKeptObjects) {
  SceneObject& kept = SceneObject::Create("Kept");
  kept.KeepAcrossScenes();
  const Connection loaded = world.SceneLoaded().Connect([this](int) { Note("loaded"); });
  world.LoadScene("start", [this] { AddProbe(SceneObject::Create("Fresh")).SetEnabled(false); });
  // Drops the steps of the first load. By the reload the old probe is already disabled, so it goes
  // with destroy alone.
  Steps();
  world.ReloadScene();
  Step();
  EXPECT_EQ(world.Roots().size(), 2u);
  EXPECT_FALSE(kept.IsDestroyed());
  world.Quit();
  EXPECT_EQ(Steps(), "destroy wake enable disable loaded quit destroy");
}

TEST_F(SceneTest, HierarchyAndLookUps) {
  // Leaf is under the second A, so a path must try all siblings of the same name. The index 99 is
  // clamped to the last place. With twin inactive, root, a and b are the 3 transforms counted.
  // Under root, (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (1, 2); leaving the
  // parent keeps that placement in the world.
  Lua(R"(
    local function make(name, parent)
      local transform = Engine.SceneObject(name).transform
      transform:SetParent(parent)
      return transform
    end
    local root = make "Root"
    local a, twin, b = make("A", root), make("A", root), make("B", root)
    local leaf = make("Leaf", twin)
    assert(root:Find "A/Leaf" == leaf and Engine.SceneObject.Find "A/Leaf" == leaf.sceneObject)
    equal({ Engine.SceneObject.Find "/A", root:Find "A/", root:Find "a" }, {})
    b:MoveToFirst()
    a.siblingIndex = 99
    equal({ b.siblingIndex, twin.siblingIndex, a.siblingIndex }, { 0, 1, 2 })
    twin.sceneObject:SetActive(false)
    equal(Engine.SceneObject.Find "Leaf", nil)
    equal({ #root:GetComponentsInChildren "Engine.Transform", #root:GetComponentsInChildren("Engine.Transform", true) }, { 3, 5 })
    raises("inside itself", root.SetParent, root, leaf)
    raises("deep", function() while true do leaf = make("Deep", leaf) end end)

    root.localScale, root.localEulerAngles, root.position = { x = 2, y = 2, z = 2 }, { x = 0, y = 0, z = 90 }, { x = 1, y = 0 }
    a.localPosition = { x = 1, y = 0 }
    near(a.position, { x = 1, y = 2, z = 0 })
    a:SetParent(nil)
    near(a.localPosition, { x = 1, y = 2 }) near(a.localScale, { x = 2, y = 2 }) near(a.localEulerAngles, { z = 90 })
    a.rotation = Engine.Quaternion.FromEulerAngles(30, 200, -40)
    near(a.eulerAngles, { x = 30, y = 200, z = 320 })
  )");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  Spawn(R"({"name": "Panel", "transform": {"sizeDelta": [400, 200], "pivot": [0, 1]}, "children": [
    {"name": "Bar", "transform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-20, 30]}}]})");
  // Bar hangs on the bottom edge of Panel, 400 - 20 = 380 wide, and 80 after the resize, from x =
  // 10 to 90 and y = -100 to -70. Setting offsetMin leaves offsetMax in place. The anchor point is
  // then (50, -100), so local (0, 0) is (-50, 100) from it.
  Lua(R"(
    local bar = Engine.SceneObject.Find "Bar".transform
    near(bar.rect, { x = -190, y = 0, width = 380, height = 30 }) near(bar.localPosition, { x = 200, y = -200 })
    bar.parent.sizeDelta = { x = 100, y = 100 }
    near(bar.size, { x = 80 }) near(bar:WorldCorners()[2], { x = 90, y = -70 })
    bar.offsetMin = { x = 0, y = 5 }
    near(bar.offsetMax, { x = -10, y = 30 })
    bar.localPosition = { x = 0, y = 0 }
    near(bar.anchoredPosition, { x = -50, y = 100 })
  )");
}

TEST_F(SceneTest, AnythingMayBeDoneFromInsideAnyStep) {
  std::mt19937 random(7);
  std::vector<Ref<Probe>> probes;
  std::map<const Probe*, int> enabled;
  int wakes = 0;
  int budget = 30'000;
  // The counts are kept and checked before the budget is looked at, so the checks go on after the
  // meddling has stopped.
  Probe::Listener meddle = [&](Probe& self, std::string_view step) {
    wakes += (step == "wake") - (step == "destroy");
    const int balance = enabled[&self] += (step == "enable") - (step == "disable");
    ASSERT_TRUE(balance == 0 || balance == 1) << step;
    ASSERT_TRUE(balance == 1 || (step != "update" && step != "start"));
    if (--budget < 0 || probes.empty()) return;
    // Picks among the 30 newest probes. The Ref may already be empty, and then the probe acts on
    // itself.
    Probe* other = probes[probes.size() - 1 - random() % std::min<size_t>(probes.size(), 30)].Get();
    if (!other) other = &self;
    ErrorOf([&] {
      // Numbers from 11 to 23 do nothing. ErrorOf takes the errors of refused actions, such as a
      // parent put inside its own child.
      switch (random() % 24) {
        case 0: return other->Owner().DestroyNow();
        case 1: return self.Owner().Destroy();
        case 2: return other->DestroyNow();
        case 3:
        case 4: return other->Owner().SetActive(!other->Owner().Active());
        case 5: return other->SetEnabled(!other->Enabled());
        case 6:
        case 7: return other->GetTransform().SetParent(&self.GetTransform());
        // Holds a Ref, as the target may be gone when the call comes.
        case 8: return void(self.CallAfter(0, [other = Ref(other)] { other ? other->Owner().DestroyNow() : void(); }));
        case 9:
        case 10:
          return void(
              probes.emplace_back(&SceneObject::Create("", &other->GetTransform()).AddComponent<Probe>(meddle)));
      }
    });
  };

  const size_t objects = Object::Count();
  // The probes spend the budget.
  for (int frame = 0;; ++frame) {
    if (budget <= 0) break;
    probes.emplace_back(&SceneObject::Create("").AddComponent<Probe>(meddle));
    if (frame % 40 == 0) world.LoadScene("empty", [] {});
    Step();
  }
  // Destroys the remaining probes while the locals that their listeners refer to still exist;
  // wakes and destroys must then balance.
  world.Quit();
  EXPECT_EQ(wakes, 0);
  EXPECT_LE(Object::Count(), objects);
}

TEST_F(SceneTest, WhatEscapesAStepIsLoggedAndTheFrameGoesOn) {
  SceneObject::Create("").AddComponent<Probe>([](auto&, std::string_view step) {
    if (step == "update") throw Error("broken");
  });
  // Added after the failing probe, so its steps show that the frame went on.
  AddProbe(SceneObject::Create(""));
  Step();
  EXPECT_THAT(Steps(), HasSubstr("update late"));
  EXPECT_THAT(log.TakeProblems(), ElementsAre("broken"));
}

}  // namespace
}  // namespace parlour
