/*
 * Compares two ways to make a view of 200 images: instantiating a template loaded from a bundle
 * and binding it to a script table, or creating the objects one by one in C++. MakeViews runs both
 * with the same setup, and its flag picks the way. Each view is destroyed outside the timing, so
 * the scene does not grow from one iteration to the next.
 */
#include "client/ui/game_module.h"
#include "figures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/gui/image.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/script_state.h"
#include "player/catalog.h"

namespace parlour {
namespace {

constexpr int kObjects = 200;
/// Every tenth object is named in the view table.
constexpr int kNamedStep = 10;

std::string ViewTemplate() {
  std::string children, entries;
  for (int i = 0; i < kObjects; ++i) {
    // Every part but the first gets a comma in front, which keeps the JSON lists valid. The named
    // entries can share it because part 0 is the first of them too.
    const char* comma = i ? "," : "";
    children += fmt::format(R"({}{{"name": "part{}", "components": [{{"type": "Engine.UI.Image"}}]}})", comma, i);
    // This names parts 0, 10, 20 and so on to 190: 20 entries for 200 objects.
    if (i % kNamedStep == 0) entries += fmt::format(R"({0}{{"name": "part{1}", "value": "part{1}"}})", comma, i);
  }
  return fmt::format(R"({{"components": [{{"type": "Engine.Canvas"}}, {{"type": "GameModule", "componentCache": [""]}},
    {{"type": "ComponentCache", "imageList": [{}]}}], "children": [{}]}})",
                     entries, children);
}

void MakeViews(benchmark::State& state, bool fromBundle) {
  FillCatalog();
  const ManualClock clock;
  World world(clock);
  const auto scripts = New<ScriptState>(ScriptFileLoader::Instance());
  const auto table = Unbox<Ref<Table>>(scripts->RunText("return {}"));
  const auto bundle =
      AssetBundle::Open(BundleArchive(BundleArchive::Write("hall", {{"View.template.json", ViewTemplate()}})));
  // This reference is held through the whole loop, so the template stays alive and a second one
  // could not appear at the same address.
  const Ref<SceneObject> original = bundle->LoadAsset<SceneObject>("View");
  for (auto _ : state) {
    // A template that had been read again would be another object.
    const Ref<SceneObject> loaded = fromBundle ? bundle->LoadAsset<SceneObject>("View") : original;
    if (loaded != original) {
      state.SkipWithError("the template was read again");
      break;
    }
    SceneObject& view = fromBundle ? loaded->Instantiate() : SceneObject::Create("View");
    if (fromBundle) {
      // Binding the named parts to the table belongs to the timed work; the direct way has no
      // counterpart to it.
      view.GetComponent<GameModule>()->InitComponent(*table);
    } else {
      view.AddComponent<Canvas>();
      for (int i = 0; i < kObjects; ++i) {
        SceneObject::Create(fmt::format("part{}", i), &view.GetTransform()).AddComponent<Image>();
      }
    }
    state.PauseTiming();
    // The step after DestroyNow lets the world finish its frame without the view, before timing
    // resumes.
    view.DestroyNow();
    world.Step();
    state.ResumeTiming();
  }
  bundle->Unload(true);
  scripts->Close();
}

void ViewFromBundle(benchmark::State& state) { MakeViews(state, true); }
void ViewBuiltDirectly(benchmark::State& state) { MakeViews(state, false); }
BENCHMARK(ViewFromBundle);
BENCHMARK(ViewBuiltDirectly);

// The bound allows the bundle three times the direct way, since it also fills the script table.
const Figure kViewCost("A view of 200 objects, against building them in C++", "ViewFromBundle", 3, "ViewBuiltDirectly");

}  // namespace
}  // namespace parlour
