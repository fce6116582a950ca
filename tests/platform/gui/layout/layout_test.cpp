/*
 * Checks where layout groups put their children, and how often and when they are laid out again.
 * Tests build a group of 300 by 200 from JSON fragments, let a step lay it out, and compare the
 * places as text or the group's size. The later tests change a fitted group and count the
 * rebuilds, or listen to the announcement made for each rectangle, so they depend on the state
 * that earlier steps of the same test left.
 */
#include "platform/gui/rebuild_queue.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

class LayoutTest : public UiTest {
 protected:
  /// "Group" is 300 by 200, with children "1", "2" and so on that have the given layout elements.
  SceneObject& SpawnGroup(std::string_view components, const std::vector<std::string_view>& elements) {
    std::string children;
    for (size_t i = 0; i != elements.size(); ++i) {
      // An element is the inside of a JSON object, put after the type. For example "minWidth": 100
      // gives {"type": "Engine.UI.LayoutElement","minWidth": 100}, while an empty one must not add
      // its comma.
      children += fmt::format(R"({}{{"name": "{}", "transform": {{"sizeDelta": [40, 20]}},
                                   "components": [{{"type": "Engine.UI.LayoutElement"{}{}}}]}})",
                              i ? "," : "", i + 1, elements[i].empty() ? "" : ",", elements[i]);
    }
    SceneObject& canvas = SpawnCanvas(fmt::format(
        R"({{"name": "Group", "transform": {{"sizeDelta": [300, 200]}}, "components": [{}], "children": [{}]}})",
        components, children));
    return canvas.GetTransform().GetChild(0).Owner();
  }

  /// The children's left, top, width and height, from the group's upper left corner.
  static std::string Places(const SceneObject& group) {
    std::string places;
    // Rectangles count from their own pivot and upwards, so the vertical part is turned round.
    // With centred pivots the frame is (-150, -100, 300, 200); a child of 40 by 20 at (-125, 83)
    // gives -125 - 20 + 150 = 5 from the left and 100 - 83 - 10 = 7 from the top.
    const Rect& frame = group.GetRectTransform().GetRect();
    for (const Transform* child : group.GetTransform().Children()) {
      const Rect& rect = child->AsRect()->GetRect();
      const Vector3 position = child->LocalPosition();
      places += fmt::format("({:g} {:g} {:g} {:g})", position.x + rect.x - frame.x,
                            frame.Max().y - position.y - rect.Max().y, rect.width, rect.height);
    }
    return places;
  }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildrenAndSoDoTheirCopies) {
  // Three cases need some arithmetic. With flexible widths of 1 and 3, the 240 left over from the
  // preferred 60 is split into 60 and 180, which gives 120 and 180. When the preferred 200 and 300
  // do not fit, each child gets its minimum and the same share of the rest: (300 - 100) / (500 -
  // 100) is a half, so both become 150. Grid cells of 145 with a spacing of 10 fill the 300
  // exactly, so the third starts a new row at 50 + 5. A column count of 0 works as 1, and cells of
  // size 0 all land in the corner.
  const struct {
    std::string_view group;
    std::vector<std::string_view> elements;
    std::string_view places;
  } cases[] = {
      {R"(Horizontal "spacing": 10, "padding": {"left": 5, "top": 7})", {"", ""}, "(5 7 40 20)(55 7 40 20)"},
      {R"(Vertical "childAlignment": "LowerRight")", {"", ""}, "(260 160 40 20)(260 180 40 20)"},
      {R"(Horizontal "expandWidth": true, "childAlignment": "MiddleCenter")", {"", ""}, "(55 90 40 20)(205 90 40 20)"},
      {R"(Horizontal "controlWidth": true, "controlHeight": true, "expandHeight": true)",
       {R"("preferredWidth": 60, "flexibleWidth": 1)", R"("flexibleWidth": 3)"},
       "(0 0 120 200)(120 0 180 200)"},
      {R"(Horizontal "controlWidth": true)",
       {R"("minWidth": 100, "preferredWidth": 200)", R"("preferredWidth": 300)"},
       "(0 0 150 20)(150 0 150 20)"},
      {R"(Vertical "spacing": 1)", {R"("ignoreLayout": true)", ""}, "(130 90 40 20)(0 0 40 20)"},
      {R"(Grid "cellSize": [145, 50], "spacing": [10, 5])", {"", "", ""}, "(0 0 145 50)(155 0 145 50)(0 55 145 50)"},
      {R"(Grid "startAxis": "Vertical", "startCorner": "LowerRight")",
       {"", "", ""},
       "(100 100 100 100)(100 0 100 100)(0 100 100 100)"},
      {R"(Grid "constraint": "FixedColumnCount", "constraintCount": 0, "childAlignment": "UpperCenter")",
       {"", ""},
       "(100 0 100 100)(100 100 100 100)"},
      {R"(Grid "cellSize": [0, 0])", {"", ""}, "(0 0 0 0)(0 0 0 0)"},
  };
  for (const auto& [group, elements, places] : cases) {
    // The first word completes the type's name, as in "GridLayoutGroup", and the rest are its JSON
    // fields. Every case needs a blank, because substr throws when find has found none.
    const size_t blank = group.find(' ');
    SceneObject& original = SpawnGroup(
        fmt::format(R"({{"type": "Engine.UI.{}LayoutGroup",{}}})", group.substr(0, blank), group.substr(blank)),
        elements);
    // The copy is made before the first layout, so it must arrange its own children rather than
    // inherit finished places.
    SceneObject& copy = original.Instantiate();
    Step();
    EXPECT_EQ(Places(original), places) << group;
    EXPECT_EQ(Places(copy), places) << group;
  }
}

TEST_F(LayoutTest, ASizeThatIsNoNumberTakesNoSiblingWithIt) {
  SceneObject& controlling = SpawnGroup(R"({"type": "Engine.UI.VerticalLayoutGroup", "controlHeight": true})",
                                        {R"("preferredHeight": 0)", R"("preferredHeight": 30)"});
  SceneObject& leaving = SpawnGroup(R"({"type": "Engine.UI.VerticalLayoutGroup"})", {"", ""});
  Lua(R"(find("Group/1", Engine.UI.LayoutElement).preferredHeight = 0/0)");
  // The NaN height should count as nothing, so the second child starts at the top. The first
  // child's own place is not compared, since it still holds the NaN.
  leaving.GetTransform().GetChild(0).AsRect()->SetSizeDelta({40, std::nanf("")});
  Step();
  EXPECT_EQ(Places(controlling), "(0 0 40 0)(0 0 40 30)");
  EXPECT_THAT(Places(leaving), testing::EndsWith("(0 0 40 20)"));
}

TEST_F(LayoutTest, AFittedGroupFollowsEveryChangeWithOneRebuildAndOtherwiseRests) {
  SceneObject& group = SpawnGroup(R"({"type": "Engine.UI.VerticalLayoutGroup"},
                                     {"type": "Engine.UI.ContentSizeFitter", "verticalFit": "PreferredSize"})",
                                  {"", "", R"("preferredHeight": 70)"});
  Step();
  // Every change builds on the one before. The group starts at 60; without child 1 it is 40, then
  // 50 + 20 = 70, and 75 with the padding. The preferred 70 of child 3 counts only once its own
  // fitter applies it: 50 + 70 + 5 = 125. Then come 50 + 10 + 5 = 65 and, without child 2, 10 + 5
  // = 15.
  const std::pair<std::string_view, float> changes[] = {
      {"Engine.SceneObject.Find('1'):SetActive(false)", 40},
      {"find('Group/2').sizeDelta = { x = 10, y = 50 }", 70},
      {"find('Group', Engine.UI.LayoutGroup).padding.bottom = 5", 75},
      {"Engine.SceneObject.Find('3'):AddComponent(Engine.UI.ContentSizeFitter).verticalFit = 2", 125},
      {"find('Group/3', Engine.UI.LayoutElement).preferredHeight = 10", 65},
      {"Engine.SceneObject.Find('2'):Destroy()", 15},
  };
  for (const auto& [change, height] : changes) {
    const uint64_t before = RebuildQueue::Rebuilt().layouts;
    Lua(change);
    Step(3);
    EXPECT_EQ(group.GetRectTransform().Size().y, height) << change;
    // Three steps with one rebuild show both that a change is gathered into a single layout and
    // that the layout does not set off another.
    EXPECT_EQ(RebuildQueue::Rebuilt().layouts, before + 1) << change;
  }
  // RebuildNow must work without a step: 95 plus the padding of 5 makes 100.
  Lua(R"(
    find("Group/3", Engine.UI.LayoutElement).preferredHeight = 95
    Engine.UI.LayoutRebuilder.RebuildNow(find "")
    equal(find("Group").size.y, 100))");
}

TEST_F(LayoutTest, EachRectangleThatALayoutDrivesIsAnnouncedWhenItIsLaidOutAgain) {
  SceneObject& group = SpawnGroup(R"({"type": "Engine.UI.VerticalLayoutGroup"},
                                     {"type": "Engine.UI.ContentSizeFitter", "verticalFit": "PreferredSize"})",
                                  {"", R"("ignoreLayout": true)", "", ""});
  // Child 2 ignores the layout and is never announced. Hearing of "3" makes child 1 higher, and
  // hearing of "4" destroys 3, so the same step lays the group out again with 30 + 20 = 50. With 3
  // gone the listener changes nothing more, and the next step is silent.
  Lua(R"(heard = {}
    Engine.RectTransform.onReapply:AddListener(function(rect)
      table.insert(heard, rect.name .. " " .. rect.size.y)
      -- Changing and destroying what it hears of is laid out again.
      if rect.name == "3" then find("Group/1").sizeDelta = { x = 40, y = 30 } end
      local three = Engine.SceneObject.Find "3"
      if rect.name == "4" and three then three:DestroyNow() end
    end))");
  Step();
  Lua(R"(equal(heard, { "Group 60", "1 20", "3 20", "4 20", "Group 50", "1 30", "4 20" }) heard = {})");
  Step();
  Lua(R"(equal(heard, {}))");
  EXPECT_EQ(group.GetRectTransform().Size().y, 50);
}

}  // namespace
}  // namespace parlour
