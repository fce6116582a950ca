#pragma once

#include "platform/gui/graphic.h"
#include "platform/render/sprite.h"

namespace parlour {

/// Shows a sprite, or a plain rectangle without one.
class Image : public MaskableGraphic {
  PARLOUR_CLASS(Image, MaskableGraphic, "Engine.UI.Image");

  enum class Kind { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial };
  /// Where filling starts. For the straight methods Left and Bottom mean the same, and so do Right and Top.
  enum class FillOrigin { Left, Bottom, Right, Top };

  Sprite* GetSprite() const { return _sprite.Get(); }
  void SetSprite(Ref<Sprite> sprite) { ChangeSprite(_sprite, std::move(sprite)); }
  /// Shown in place of the sprite while it is set. It is not saved.
  Sprite* OverrideSprite() const { return _overrideSprite.Get(); }
  void SetOverrideSprite(Ref<Sprite> sprite) { ChangeSprite(_overrideSprite, std::move(sprite)); }
  Sprite* ShownSprite() const { return _overrideSprite ? OverrideSprite() : GetSprite(); }

  Kind GetKind() const { return _kind; }
  void SetKind(Kind kind) { ChangeMeshAndLayout(_kind, kind); }
  /// For a simple or filled image.
  bool PreservesAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserves) { ChangeMesh(_preserveAspect, preserves); }
  /// For a sliced image.
  bool FillsCenter() const { return _fillCenter; }
  void SetFillCenter(bool fills) { ChangeMesh(_fillCenter, fills); }

  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { ChangeMesh(_fillMethod, method); }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { ChangeMesh(_fillOrigin, origin); }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { ChangeMesh(_fillAmount, Clamp01(amount)); }
  bool FillsClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { ChangeMesh(_fillClockwise, clockwise); }

  Texture* MainTexture() const override;
  LayoutSizes Measure(int axis) override;
  void SetNativeSize() override;

 protected:
  void FillMesh(MeshBuilder& mesh) override;

 private:
  void ChangeSprite(Ref<Sprite>& setting, Ref<Sprite> sprite);
  Rect DrawnRect() const;

  Ref<Sprite> _sprite;
  Ref<Sprite> _overrideSprite;
  Kind _kind = Kind::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Left;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
  bool _fillCenter = true;
};

PARLOUR_ENUM(Image::Kind, "Engine.UI.Image.Kind", {"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled});
PARLOUR_ENUM(Image::FillMethod, "Engine.UI.Image.FillMethod", {"Horizontal", Horizontal}, {"Vertical", Vertical},
             {"Radial", Radial});
PARLOUR_ENUM(Image::FillOrigin, "Engine.UI.Image.FillOrigin", {"Left", Left}, {"Bottom", Bottom}, {"Right", Right},
             {"Top", Top});

}  // namespace parlour
