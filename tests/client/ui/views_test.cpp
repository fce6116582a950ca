/*
 * Checks views from loading to destruction: their stacking, clicks, the components they hand to
 * Lua, and that opening and closing them many times leaves nothing behind. The same template and
 * prelude serve whole player runs, which see real pixels and process memory, and the Views
 * fixture, which runs in the test's own process and can count objects exactly. In both, InitTable
 * must create the UI root before a view is opened. Views come from bundles written for the test,
 * with the root in the sample store's own template.
 */
#include "base/files.h"
#include "client/resources/asset_bundle_manager.h"
#include "platform/device/application.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

// The name "go" is listed both as an image and as a button, and the button is the one that ends up
// in the view. The graphicList entry is there to show that its name is not written to Lua. The
// click calls OnButtonClick on the GameModule, which passes on the package and module names.
const std::string kView = R"({
  "transform": {"sizeDelta": [1, 1]},
  "components": [
    {"type": "GameModule", "packageName": "hall", "moduleName": "menu", "componentCache": [""]},
    {"type": "ComponentCache", "imageList": [{"name": "face", "value": "Go"}, {"name": "go", "value": "Go"}],
     "buttonList": [{"name": "go", "value": "Go"}], "graphicList": [{"name": "unwritten", "value": "Go"}]}],
  "children": [{"name": "Go", "components": [
    {"type": "Engine.UI.Image", "sprite": {"asset": "dot"}},
    {"type": "Engine.UI.Button", "onClick": [{"target": {"node": "", "component": "GameModule"}, "method": "OnButtonClick"}]}]}]
})";

// The names are globals on purpose, so that scripts run later can use them too. open() passes its
// table to InitComponent, which adds the cached components and fields such as canvasRoot to it.
const std::string kPrelude = R"(
  ViewUtil, Dispatcher, m = LuaBridge.ViewUtil, UIExtend.GameUIEventDispatcher, LuaBridge.AssetBundleManager.instance
  m:Initialize()
  function open(layer)
    local view = { root = ViewUtil.InitViewObject("hall.bytes", "View", layer) }
    view.module = view.root:GetComponent "GameModule"
    view.module:InitComponent(view)
    return view
  end
)";

// The picture is white, so an image shows exactly the colour a script gives it.
std::map<std::string, std::string> HallFiles() {
  return {{"View.template.json", kView},
          {"GameRoot.template.json",
           ReadFile(SourcePath("sample/store/bundles/common/views.bytes/GameRoot.template.json"))},
          {"dot.png", Bitmap(1, 1, {255, 255, 255, 255}).EncodePng()}};
}

// Orders are counted per layer in steps of 10, so the first views of layers 0 and 2 both get 0,
// and the second of layer 0 gets 10. expectOnTop paints a view green, reads the pixel it then
// taps, and paints it red again so that it can't pass for the next one. The handler hides the high
// view after its click, which uncovers the others. Last, a view is destroyed from within its own
// click handler.
TEST(ViewsInThePlayer, StackDrawAndTakeClicksInOrder) {
  std::map<std::string, std::string> sources;
  for (const auto& [path, bytes] : HallFiles()) sources["store/bundles/hall.bytes/" + path] = bytes;
  const TestApp app = TestApp::Client(kPrelude + R"(
    ViewUtil.InitTable("hall.bytes", "GameRoot")
    local high, first, second = open(2), open(0), open(0)
    equal({ first.canvasRoot.sortingOrder, second.canvasRoot.sortingOrder, high.canvasRoot.sortingOrder }, { 0, 10, 0 })
    near(second.transformRoot.localPosition, { z = 200 })
    equal({ first.go:GetComponent "Engine.UI.Button" == first.go, first.unwritten }, { true })

    local clicked
    function Dispatcher.onClickFn(...)
      clicked = { count = select("#", ...), ... }
      if high.root.active then high.root:SetActive(false) end
    end
    local function expectOnTop(view)
      view.face.color, view.module.moduleName = Engine.Color(0, 1, 0, 1), tostring(view)
      Routine.WaitEndOfFrame()
      local pixel = require "Engine.Texture2D"(1, 1)
      pixel:ReadPixels(Engine.Rect(375, 667, 1, 1))
      near(pixel:GetPixel(0, 0), { r = 0, g = 1 }, 0.3)
      tap { 375, 667 }
      equal(clicked, { count = 3, "hall", tostring(view), LuaBridge.ComponentUtil.Find(view.root, "Go") })
      view.face.color = Engine.Color(1, 0, 0, 1)
    end
    expectOnTop(high)
    expectOnTop(second)
    ViewUtil.ShowTop(first.root)
    expectOnTop(first)

    function Dispatcher.onClickFn() first.root:DestroyNow() end
    tap { 375, 667 }
    equal(second.transformRoot.parent.childCount, 1))",
                                      sources);
  // The high view and the first one have equal sorting orders, so those numbers alone don't rank
  // them; the run has to know the sorting layers by name.
  app.Run({"--set", "sortingLayers=UILow,UIMiddle,UIHigh"});
}

// The player's memory stands for its objects and textures, and the scripts' memory for what the host holds of theirs.
// Both reach their high-water marks in the first two thousand rounds; each thousand leaves its destroyed views to the
// end of the frame.
TEST(ViewsInThePlayer, AThousandRoundsLeaveNothingBehind) {
  std::map<std::string, std::string> sources;
  for (const auto& [path, bytes] : HallFiles()) {
    // The UI root comes from a bundle of its own, because hall.bytes is unloaded in every round
    // while the root must stay.
    for (const std::string bundle : {"hall.bytes", "root.bytes"})
      sources["store/bundles/" + bundle + "/" + path] = bytes;
  }
  // The listener captures the view that holds its button, a ring through both the scripts and the
  // host. One collection may release objects whose own references go only a frame later, so four
  // turns of collecting and waiting precede each measurement. The first thousand rounds are
  // warm-up and their result is dropped. The 16 KiB allowed to the scripts come to about 16 bytes
  // a round.
  const TestApp app = TestApp::Client(kPrelude + R"lua(
    local layer = ViewUtil.InitTable("root.bytes", "GameRoot").transform:Find "Game/UIRoot/UIWindowParent/Canvas/Middle"
    local function residentKiB()
      local file = assert(io.open "/proc/self/status")
      local status = file:read "*a"
      file:close()
      return tonumber(status:match "VmRSS:%s*(%d+)")
    end
    local function measureAfter(rounds)
      for _ = 1, rounds do
        local view = open(1)
        view.go.onClick:AddListener(function() return view end)
        view.root:Destroy()
        m:UnLoadLoadedAssetBundle(m:GetLoadedAssetBundleDic()["hall.bytes"], true, false)
      end
      for _ = 1, 4 do
        collectgarbage()
        Routine.WaitFrames()
      end
      return { player = residentKiB(), scripts = collectgarbage "count", bundles = m:GetLoadedAssetBundleDic().Count,
        views = layer.childCount }
    end
    measureAfter(1000)
    local before = measureAfter(1000)
    local after = measureAfter(1000)
    equal({ after.bundles, after.views }, { before.bundles, 0 })
    assert(after.scripts - before.scripts < 16, ("the scripts grew by %.1f KiB"):format(after.scripts - before.scripts))
    local bound = tonumber(Engine.Application.Setting "growthBoundKiB")
    assert(not bound or after.player - before.player < bound, ("the player grew by %d KiB"):format(after.player - before.player)))lua",
                                      sources);
  // Where resident memory doesn't reflect the player alone, the setting is left out, tonumber
  // gives nil and the script skips that one comparison.
  std::vector<std::string> options;
  if (kResidentMemoryIsThePlayers) options = {"--set", "growthBoundKiB=2048"};
  app.Run(options);
}

// The same views without a player of their own, so that C++ can look at objects, bundles and
// references directly.
class Views : public ScreenTest {
 protected:
  Views() {
    // The order matters: the folders are set before the manager is made, the manager exists before
    // the prelude asks for its instance, and the bundles are written before the prelude
    // initializes it.
    Application::SetFolders(folder.Path(), folder.Path());
    AssetBundleManager::New();
    const std::string manifest = "asset_bundle_manifest";
    // The manifest sets no fields of its own.
    folder.Write("assetsdata/" + manifest,
                 BundleArchive::Write(manifest, {{"manifest.asset.json", R"({"type": "Engine.BundleManifest"})"}}));
    for (const std::string name : {"hall.bytes", "root.bytes"}) {
      folder.Write("assetsdata/" + name, BundleArchive::Write(name, HallFiles()));
    }
    Lua(kPrelude + R"(root = ViewUtil.InitTable("root.bytes", "GameRoot"))");
  }

  // Members are built before the constructor's body runs, so the body can already write into it.
  ScratchFolder folder;
};

TEST_F(Views, AThousandRoundsLeaveNothingBehind) {
  const auto measureAfter = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      // LEAK is set nowhere here, so it is nil and each view is destroyed. Setting it keeps the
      // views alive, which should make the comparison below fail.
      Lua(R"(
        local view = open(1)
        view.go.onClick:AddListener(function() return view end)
        if not LEAK then view.root:Destroy() end
        m:UnLoadLoadedAssetBundle(m:GetLoadedAssetBundleDic()["hall.bytes"], true, false))");
    }
    for (int i = 0; i < 4; ++i) {
      Scripts().CollectGarbage();
      Step();
    }
    // These are exact counts, so a single object, bundle or script reference left over by the
    // thousand rounds breaks the equality.
    return std::tuple(Object::Count(), AssetBundle::AllOpen().size(), Scripts().ReferenceCount());
  };
  // One round is enough to create whatever is made once and kept; the thousand rounds after it
  // must add nothing.
  const auto before = measureAfter(1);
  EXPECT_EQ(measureAfter(1000), before);
}

// Two loads of the same bundle are started before either is done, and both have to call back.
// Opening a missing template raises an error, and so does opening any view once the root is
// destroyed.
TEST_F(Views, LoadSideBySideAndFailWithoutACopy) {
  LuaRoutine(R"(
    local made = 0
    for _ = 1, 2 do ViewUtil.InitViewObjectAsync("hall.bytes", "View", 7, function(view) made = made + 1; view:DestroyNow() end) end
    while made < 2 do Routine.WaitFrames() end
    raises("no template", ViewUtil.InitViewObject, "hall.bytes", "Missing", 0)
    root:DestroyNow()
    raises("no UI root", open, 0))");
  // The last open had a template but no root to put it under, so a copy made before that check
  // would be found here.
  EXPECT_FALSE(SceneObject::Find("View"));
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("GameRoot 没有实例化！"));
}

// With a group set, the components land in view.parts and not in the view itself, and the object
// set by script replaces the button listed as "go". A group name already taken by something other
// than a table raises an error. Six events are then raised and three are heard: a handler gets
// three arguments, or four when there is data. The click without a sender is dropped, and so is
// the one after RemoveAllEvents.
TEST_F(Views, CachesWriteIntoTheirGroupAndHandlersNeedASender) {
  Lua(R"(
    local view = open(0)
    local cache = view.root:GetComponent "ComponentCache"
    cache.group = "parts"
    cache:SetCommonObject("go", root)
    cache:SetCacheToLua(view)
    equal(view.parts, { face = view.face, go = root })
    raises("not a table", cache.SetCommonObjectToLua, cache, { parts = 1 })

    local counts = {}
    function Dispatcher.onClickFn(...) table.insert(counts, select("#", ...)) end
    Dispatcher.onCustomerFn = Dispatcher.onClickFn
    Dispatcher.onClickHandle("p", "m", root)
    Dispatcher.onClickHandle("p", "m", root, "data")
    Dispatcher.onClickHandle("p", "m", nil)
    Dispatcher.onCustomerHandle("p", "m", nil, Engine.Vector3(1, 2, 3))
    Dispatcher.onCustomerHandle("p", "m", nil, "data")
    Dispatcher.RemoveAllEvents()
    Dispatcher.onClickHandle("p", "m", root)
    equal(counts, { 3, 4, 4 }))");
}

}  // namespace
}  // namespace parlour
