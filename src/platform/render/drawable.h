#pragma once

#include "platform/render/sorting.h"
#include "platform/scene/behaviour.h"

namespace parlour {

class Camera;
class Painter;

/// A component that is drawn as one piece, in its sorting layer and order: a renderer or a canvas.
class Drawable : public Behaviour {
  PARLOUR_CLASS(Drawable, Behaviour, "Engine.Drawable");

  /// What the camera draws, from back to front. No camera stands for the overlay, which is drawn over all cameras.
  static std::vector<Drawable*> SeenBy(const Camera* camera);

  DrawOrder OrderFor(const Camera* camera) const;
  /// Must not change the scene or call scripts.
  virtual void Draw(Painter& painter) = 0;

  std::string sortingLayerName = SortingLayers::kDefault;
  int sortingOrder = 0;

 protected:
  Drawable() = default;

  /// The live ones, in no order. Invalid after anything that may run a script.
  static std::span<Drawable* const> Live();

  void OnEnable() override;
  void OnDisable() override;
  virtual bool IsSeenBy(const Camera* camera) const;

 private:
  size_t _place = 0;
  uint64_t _serial = 0;
};

}  // namespace parlour
