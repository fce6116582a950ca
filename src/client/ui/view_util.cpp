/*
 * Creates views and other objects from templates in asset bundles, and places views in the UI's
 * layers. A view passes through three stages: its bundle is loaded, the template is instantiated,
 * and InitCanvas attaches the copy to a layer and sets up its canvas. SetCanvasData derives
 * drawing order and depth from the siblings below, so it has to run after the view has its place
 * in the hierarchy. Missing bundles, view templates or UI nodes are reported by exceptions.
 */
#include "client/ui/view_util.h"

#include "client/host/core/main_thread_dispatcher.h"
#include "client/resources/asset_bundle_manager.h"
#include "client/ui/component_util.h"
#include "client/ui/game_root.h"
#include "client/ui/shortcut_extensions.h"
#include "platform/assets/text_asset.h"
#include "platform/gui/events/graphic_raycaster.h"
#include "platform/gui/text/font.h"
#include "platform/motion/skeleton_data.h"
#include "platform/motion/tweens.h"
#include "platform/render/particle_system.h"

namespace parlour {
namespace {

constexpr int kOrderStep = 10;
// Depth in local units for each unit of sorting order, so neighbouring views that are one step
// apart lie 200 apart.
constexpr int kDepthPerOrder = 20;

struct ViewLayer {
  Ref<Transform> GameRoot::UI::*root;
  const char* sortingLayer;
};

// Indexed by showLayer, so the order of the rows is part of the interface: 0 is the low canvas and
// 4 the last entry.
constexpr ViewLayer kViewLayers[] = {
    {&GameRoot::UI::canvasLow, "UILow"},
    {&GameRoot::UI::canvasMiddle, "UIMiddle"},
    {&GameRoot::UI::canvasHigh, "UIHigh"},
    {&GameRoot::UI::canvasHighest, "UIHighest"},
    {&GameRoot::UI::canvasFangChenMing, "FangChenMing"},
};

// A record can exist without its bundle, so both are checked.
LoadedAssetBundle& RequireBundle(LoadedAssetBundle* record, const std::string& path) {
  if (!record || !record->assetBundle) throw Error("the bundle {} cannot be loaded", path);
  return *record;
}

SceneObject& RequireTemplate(EngineObject* asset, const std::string& bundlePath, const std::string& name) {
  auto* original = Cast<SceneObject>(asset);
  if (!original) throw Error("the bundle {} has no template \"{}\"", bundlePath, name);
  return *original;
}

// Throws for a missing bundle but hands a missing asset back as null, because the callers differ:
// InitObject logs it, while InitViewObject and InitTable throw.
SceneObject* LoadTemplate(const std::string& bundlePath, const std::string& name) {
  const auto record = AssetBundleManager::instance().LoadAssetBundle(bundlePath);
  return RequireBundle(record.Get(), bundlePath).GetAsset<SceneObject>(name).Get();
}

SceneObject& MakeView(SceneObject& original, int showLayer) {
  SceneObject& view = original.Instantiate();
  try {
    ViewUtil::InitCanvas(view, showLayer);
  } catch (const std::exception&) {
    // Without this, a failure in InitCanvas would leave a half-prepared copy in the scene. The
    // exception then goes on to the caller unchanged.
    view.DestroyNow();
    throw;
  }
  return view;
}

// Parameters are taken by value because they are copied into the coroutine's frame; references
// could dangle after the first co_await. The Ref also holds the record while frames pass.
Routine CallWhenLoaded(Ref<LoadedAssetBundle> record, AssetBundleManager::RecordCallback callback) {
  while (record->IsAwaitingLoads()) co_await NextFrame();
  callback(record.Get());
}

template <class T>
Ref<T> GetFromBundle(const std::string& bundlePath, const std::string& name) {
  return AssetBundleManager::instance().GetFromAssetBundle<T>(bundlePath, name);
}

}  // namespace

// Scripts call these by the exact strings, whose spelling is therefore part of the interface. The
// bundle getters have one entry per asset type, since a script cannot supply a template argument.
void ViewUtil::Describe(TypeBuilder<ViewUtil>& type) {
  type.Static("InitViewObject", &InitViewObject)
      .Names("bundlePath, name, showLayer")
      .Static("InitViewObjectAsync", &InitViewObjectAsync)
      .Names("bundlePath, name, showLayer, callback(view)")
      .Static("InitCanvas", &InitCanvas)
      .Names("view, showLayer")
      .Static("SetCanvasData", &SetCanvasData)
      .Names("view, canvas")
      .Static("ShowTop", &ShowTop)
      .Names("view")
      .Static("InitObject", &InitObject)
      .Names("bundlePath, name, parent")
      .Static("InitTable", &InitTable)
      .Names("bundlePath, name")
      .Static("AddChild", &AddChild)
      .Names("parent, original, name")
      .Static("DestroyChilds", &DestroyChilds)
      .Names("object")
      .Static("TweenAnchorPos", &TweenAnchorPos)
      .Names("rect, x, y, duration, snapping")
      .Static("GetTextFromeAssetBundle", &GetFromBundle<TextAsset>)
      .Names("bundlePath, name")
      .Static("GetTexture2DFromeAssetBundle", &GetFromBundle<Texture2D>)
      .Names("bundlePath, name")
      .Static("GetSpriteFromeAssetBundle", &GetFromBundle<Sprite>)
      .Names("bundlePath, name")
      .Static("GetFontFromAssetBundle", &GetFromBundle<Font>)
      .Names("bundlePath, name")
      .Static("GetSkeletonDataFromAssetBundle", &GetFromBundle<SkeletonData>)
      .Names("bundlePath, name")
      .Static("GetMaterialFromAssetBundle", &GetFromBundle<Material>)
      .Names("bundlePath, name");
}

SceneObject& ViewUtil::InitViewObject(const std::string& bundlePath, const std::string& name, int showLayer) {
  return MakeView(RequireTemplate(LoadTemplate(bundlePath, name), bundlePath, name), showLayer);
}

// The steps run later, after this function has returned, so the lambdas capture copies of the
// strings and the callback. withTemplate makes the view, withBundle requests the asset for it, and
// the load at the end starts the chain.
void ViewUtil::InitViewObjectAsync(const std::string& bundlePath, const std::string& name, int showLayer,
                                   ViewCallback callback) {
  const auto withTemplate = [=](EngineObject* asset) {
    callback(MakeView(RequireTemplate(asset, bundlePath, name), showLayer));
  };
  const auto withBundle = [=](LoadedAssetBundle* record) {
    RequireBundle(record, bundlePath).RequestAsset(name, TypeOf<SceneObject>(), withTemplate);
  };
  AssetBundleManager::instance().LoadAssetBundleAsync(bundlePath, name, [=](LoadedAssetBundle* record) {
    // A null record goes on as well, so that RequireBundle throws the error with the path.
    if (!record || !record->IsAwaitingLoads()) return withBundle(record);
    // An earlier request is still loading it.
    MainThreadDispatcher::instance().StartRoutine(CallWhenLoaded(record, withBundle));
  });
}

void ViewUtil::InitCanvas(SceneObject& view, int showLayer) {
  const Ref<GameRoot> root = GameRoot::instance();
  if (!root) throw Error("there is no UI root");
  // Any number outside 0 to 4 means no layer: the view gets a null layer root and an empty sorting
  // layer name, and that is no error.
  const bool isLayered = showLayer >= 0 && showLayer < std::ssize(kViewLayers);
  Transform* layerRoot = isLayered ? (root->ui.*kViewLayers[showLayer].root).Get() : nullptr;
  // The checks come before the first change to the view, so a failure here leaves it untouched.
  if (isLayered && !layerRoot) throw Error("the UI root has no node for layer {}", showLayer);
  if (!root->ui.uiCamera) throw Error("the UI root has no camera");

  RectTransform& rect = ShortcutExtensions::SetParentAndNormalize(view.GetRectTransform(), layerRoot);
  auto& canvas = ShortcutExtensions::AddUniqueComponent<Canvas>(view);
  // Needs the new parent set above, whose children it looks through, and must precede the particle
  // loop, which reads the resulting order.
  SetCanvasData(rect, canvas);
  canvas.sortingLayerName = isLayered ? kViewLayers[showLayer].sortingLayer : "";
  canvas.renderMode = RenderMode::WorldSpace;
  canvas.camera = root->ui.uiCamera;
  canvas.additionalChannels = Canvas::kSecondUvChannel;
  rect.SetSizeDelta(root->ui.canvasSizeDelta());
  ShortcutExtensions::AddUniqueComponent<GraphicRaycaster>(view);
  // Particle systems have renderers of their own, which do not take their order from the canvas.
  // Inactive children are included, so that they are right when shown later.
  for (const ParticleSystem* particles : view.GetComponentsInChildren<ParticleSystem>(true)) {
    auto* renderer = particles->GetComponent<ParticleSystemRenderer>();
    if (!renderer) continue;
    renderer->sortingLayerName = canvas.sortingLayerName;
    // The renderer's order counts from that of the canvas: 2 under a canvas at 40 becomes 42.
    renderer->sortingOrder = WrappingSum(canvas.sortingOrder, renderer->sortingOrder);
  }
}

// Walks down from the next lower sibling to the first active one with a canvas and goes one step
// above it. A sibling at 30 gives an order of 40 and a depth of 800. Without such a sibling, or
// without a parent, the order is 0 and the depth stays as it was.
void ViewUtil::SetCanvasData(Transform& view, Canvas& canvas) {
  for (int i = view.Parent() ? view.SiblingIndex() : 0; i-- > 0;) {
    const SceneObject& sibling = view.Parent()->GetChild(i).Owner();
    const auto* below = sibling.GetComponent<Canvas>();
    if (!below || !sibling.Active()) continue;
    canvas.sortingOrder = WrappingSum(below->sortingOrder, kOrderStep);
    // Multiplied in 64 bits, because an order near the limits of int would overflow when
    // multiplied by 20.
    const auto depth = static_cast<float>(int64_t{canvas.sortingOrder} * kDepthPerOrder);
    view.SetLocalPosition({Vector2(view.LocalPosition()), depth});
    return;
  }
  canvas.sortingOrder = 0;
}

void ViewUtil::ShowTop(SceneObject& view) {
  auto* canvas = view.GetComponent<Canvas>();
  if (!canvas) throw Error("{} has no canvas", view.Name());
  // The order is taken from the siblings below, so the view has to be last before SetCanvasData
  // runs. It is activated at the end, when its order and depth are already set.
  view.GetTransform().MoveToLast();
  SetCanvasData(view.GetTransform(), *canvas);
  ComponentUtil::SafeSetActive(view, true);
}

// Only the position is reset; rotation and scale remain those of the template. A missing template
// yields null, while a bundle that cannot be loaded still throws.
SceneObject* ViewUtil::InitObject(const std::string& bundlePath, const std::string& name, SceneObject& parent) {
  SceneObject* original = LoadTemplate(bundlePath, name);
  if (!original) {
    Log::Error("实例化的物体为空");
    return nullptr;
  }
  SceneObject& copy = original->Instantiate(&parent.GetTransform());
  copy.GetTransform().SetLocalPosition(Vector3(0));
  return &copy;
}

// The copy gets no parent and no canvas setup, unlike a view.
SceneObject& ViewUtil::InitTable(const std::string& bundlePath, const std::string& name) {
  return RequireTemplate(LoadTemplate(bundlePath, name), bundlePath, name).Instantiate();
}

SceneObject& ViewUtil::AddChild(SceneObject* parent, SceneObject& original, const OptionalText& name) {
  // Without a parent the copy is returned as instantiated: the name is ignored, and transform and
  // layer are not touched.
  if (!parent) return original.Instantiate();
  SceneObject& copy = original.Instantiate(&parent->GetTransform());
  // An absent or empty name keeps the one that the copy was given on creation.
  if (name && !name->empty()) copy.SetName(*name);
  copy.GetTransform().SetLocalPosition(Vector3(0));
  copy.GetTransform().SetLocalEulerAngles(Vector3(0));
  copy.GetTransform().SetLocalScale(Vector3(1));
  copy.SetLayer(parent->Layer());
  return copy;
}

void ViewUtil::DestroyChilds(SceneObject& object) {
  const Transform& parent = object.GetTransform();
  // Goes backwards, so the indexes still to come stay valid even if a child leaves the list at
  // once.
  for (int i = parent.ChildCount(); i-- > 0;) parent.GetChild(i).Owner().Destroy();
}

Tween& ViewUtil::TweenAnchorPos(RectTransform& rect, float x, float y, float duration, bool snapping) {
  return Tweens::AnchoredPosition(rect, {x, y}, duration, snapping);
}

}  // namespace parlour
