#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"

namespace parlour {

class CanvasBatch;
class Graphic;

enum class RenderMode { Overlay, WorldSpace };
PARLOUR_ENUM(RenderMode, "Engine.RenderMode", {"Overlay", Overlay}, {"WorldSpace", WorldSpace});

/// Draws the graphics on and below its object, parents before children. Switched off, it hides them all.
///
/// A canvas inside another takes its mode, camera and scale from the outermost one, the root. It is drawn in its place
/// in the hierarchy unless it overrides sorting; then its own layer and order count, and masks above it do not.
class Canvas final : public Drawable {
  PARLOUR_CLASS(Canvas, Drawable, "Engine.Canvas");

  /// The bit of `additionalChannels` for the second texture coordinate.
  static constexpr int kSecondUvChannel = 1;

  Canvas();
  ~Canvas() override;
  bool NeedsRectTransform() const override { return true; }

  /// The nearest canvas on the object or above it, live or not.
  static Canvas* Around(const Transform& transform);
  /// Gives each root overlay canvas the screen's rectangle, so that its world space is the screen's.
  static void FitOverlays();
  /// Does that, and flushes the RebuildQueue.
  static void RebuildNow();
  /// The canvases that are drawn by themselves, in no order.
  static std::vector<Canvas*> AllSorted();

  Canvas& Root() const;
  bool IsRoot() const { return !Outer(); }
  bool IsOverlay() const { return Root().renderMode == RenderMode::Overlay; }
  /// The camera that screen points are seen through: none for an overlay, else the root's or the main one.
  Camera* EventCamera() const;

  /// Screen pixels to a unit of an overlay canvas. Text is rasterised that finely in either mode.
  float ScaleFactor() const { return Root()._scaleFactor; }
  void SetScaleFactor(float factor);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides);

  /// What it draws, as of now.
  CanvasBatch& Batch();
  void Draw(Painter& painter) override;

  RenderMode renderMode = RenderMode::Overlay;
  /// For pointers. A world-space canvas is drawn by every camera that sees its object's layer.
  Ref<Camera> camera;
  /// Vertices always carry the second texture coordinate, so this only records that a shader relies on it.
  int additionalChannels = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsSeenBy(const Camera* viewer) const override;
  Canvas* Outer() const;
  bool IsSorted() const;
  void FitToScreen();

  float _scaleFactor = 1;
  bool _overrideSorting = false;
  bool _modeWasGiven = false;
  std::unique_ptr<CanvasBatch> _batch;
};

}  // namespace parlour
