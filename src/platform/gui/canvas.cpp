/*
 * Finds a canvas's place among the canvases above it, fits root overlays to the screen, and draws
 * through a CanvasBatch. Root and sorting are worked out by climbing the parents at each call, so
 * moving an object leaves nothing stale here. Changes that add items to a batch or take them away
 * are reported with CanvasBatch::StructureChanged, and the batches look at that count when next
 * used.
 */
#include "platform/gui/canvas.h"

#include "platform/device/screen.h"
#include "platform/gui/canvas_batch.h"
#include "platform/gui/canvas_events.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rebuild_queue.h"

namespace parlour {

void Canvas::Describe(TypeBuilder<Canvas, Drawable>& type) {
  // Setting the mode through the property also marks it as chosen, which lets OnEnable fit the
  // canvas at once.
  const auto setMode = [](Canvas& self, RenderMode mode) {
    self.renderMode = mode;
    self._modeWasGiven = true;
  };
  type.Property(
          "renderMode", [](const Canvas& self) { return self.renderMode; }, setMode, kSaved | kScript)
      .Field("camera", &Canvas::camera, kSaved | kScript)
      .Property(
          "scaleFactor", [](const Canvas& self) { return self._scaleFactor; }, &Canvas::SetScaleFactor,
          kSaved | kScript)
      .Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting, kSaved | kScript)
      .Field("additionalChannels", &Canvas::additionalChannels, kSaved | kScript)
      .Property("isRoot", &Canvas::IsRoot)
      .Property("root", &Canvas::Root)
      .Property("eventCamera", &Canvas::EventCamera)
      .StaticProperty("onWillRender", &CanvasesWillRender)
      .Static("RebuildNow", &RebuildNow);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas* Canvas::Around(const Transform& transform) {
  for (const Transform* each = &transform; each; each = each->Parent()) {
    if (Canvas* canvas = each->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::Outer() const {
  const Transform* parent = GetTransform().Parent();
  return parent ? Around(*parent) : nullptr;
}

// Climbs one canvas at a time: with C inside B inside A, C asks B and B asks A, which has none
// outside it. Canvases that are switched off count too.
Canvas& Canvas::Root() const {
  Canvas* outer = Outer();
  return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

Camera* Canvas::EventCamera() const {
  const Canvas& root = Root();
  if (root.renderMode == RenderMode::Overlay) return nullptr;
  return root.camera ? root.camera.Get() : Camera::Main();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative factors. FitToScreen divides by this value.
  if (!(factor > 0 && std::isfinite(factor))) throw Error("the scale factor must be a number above 0");
  if (std::exchange(_scaleFactor, factor) == factor) return;
  // Only marks the graphics; the canvas's own size and scale follow at the next FitToScreen.
  for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>()) {
    graphic->MarkMeshDirty();
    graphic->MarkLayoutDirty();
  }
}

void Canvas::SetOverrideSorting(bool overrides) {
  // The override moves a nested canvas between the outer canvas's batch and one of its own, so
  // both lists must be gathered again.
  if (std::exchange(_overrideSorting, overrides) != overrides) CanvasBatch::StructureChanged();
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  CanvasBatch::StructureChanged();
  // One that has just been added keeps its placement until the next rebuild, as it may yet be put in world space.
  if (_modeWasGiven) FitToScreen();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  CanvasBatch::StructureChanged();
  _batch.reset();
}

void Canvas::FitOverlays() {
  for (Drawable* drawable : Live()) {
    if (Canvas* canvas = Cast<Canvas>(drawable)) canvas->FitToScreen();
  }
}

void Canvas::RebuildNow() {
  FitOverlays();
  RebuildQueue::Flush();
}

void Canvas::FitToScreen() {
  if (renderMode != RenderMode::Overlay || !IsRoot()) return;
  RectTransform& rect = GetRectTransform();
  // On a 750 by 1334 screen with factor 2, the rectangle is 375 by 667 units at scale 2. A pivot
  // in the middle goes to (375, 667), which puts the lower left corner at the origin.
  rect.SetSize(Screen::Size() / _scaleFactor);
  rect.SetLocalScale(Vector3(_scaleFactor));
  rect.SetPosition({Screen::Size() * rect.Pivot(), 0});
}

bool Canvas::IsSorted() const {
  // A root never enters the loop and is sorted. A nested canvas needs its override and every
  // canvas above it live, so switching off an outer one hides it as well.
  for (const Canvas* outer = Outer(); outer; outer = outer->Outer()) {
    if (!_overrideSorting || !outer->IsLive()) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::AllSorted() {
  std::vector<Canvas*> canvases;
  for (Drawable* drawable : Live()) {
    if (Canvas* canvas = Cast<Canvas>(drawable); canvas && canvas->IsSorted()) canvases.push_back(canvas);
  }
  return canvases;
}

bool Canvas::IsSeenBy(const Camera* viewer) const {
  // An overlay belongs to the pass that has no camera, and no camera's pass shows it.
  return IsSorted() && (IsOverlay() ? !viewer : Drawable::IsSeenBy(viewer));
}

CanvasBatch& Canvas::Batch() {
  // Made on first use, and again after OnDisable has dropped it. Gathering at each call is cheap
  // while the structure stands still.
  if (!_batch) _batch = std::make_unique<CanvasBatch>(*this);
  _batch->Gather();
  return *_batch;
}

void Canvas::Draw(Painter& painter) { Batch().Draw(painter); }

}  // namespace parlour
