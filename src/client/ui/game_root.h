#pragma once

#include "client/host/core/singletons.h"
#include "platform/gui/canvas.h"

namespace parlour {

/// The top of the UI root, which the scripts create. It fits the root canvas to the screen once, when it wakes.
class GameRoot : public SceneSingletonProject<GameRoot, "SceneSingletonProject_GameRoot"> {
  PARLOUR_CLASS(GameRoot, SceneSingletonProject, "GameRoot");

  static constexpr float ReferenceResolutionWidth = 750;
  static constexpr float ReferenceResolutionHeight = 1334;
  static constexpr float kLogBase = 2;

  /// The fixed nodes. One that is missing stays empty.
  struct UI {
    /// The size that every view takes.
    Vector2 canvasSizeDelta() const { return canvasRoot->GetRectTransform().SizeDelta(); }

    Ref<Transform> root;
    Ref<Camera> uiCamera;
    Ref<Transform> windowParent;
    Ref<Transform> windowTestParent;
    Ref<Canvas> canvasBaseOther;
    Ref<Transform> canvasRoot;
    Ref<Transform> canvasLow;
    Ref<Transform> canvasMiddle;
    Ref<Transform> canvasHigh;
    Ref<Transform> canvasHighest;
    Ref<Transform> canvasFangChenMing;
    Ref<Transform> poolParent;
  };

  /// The scale of the root canvas, for a camera that sees 2 units from bottom to top.
  virtual float HandleScaleWithScreenSize() const;

  UI ui;
  /// From 0, which matches the reference width, to 1, which matches the reference height.
  float m_MatchWidthOrHeight = 0;

 protected:
  void OnAwake() override;

 private:
  void FindNodes();
};

/// Does nothing; view templates may carry it.
class GameViewHandler final : public ScriptComponent {
  PARLOUR_CLASS(GameViewHandler, ScriptComponent, "GameViewHandler") {}
};

}  // namespace parlour
