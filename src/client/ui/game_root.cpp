/*
 * Looks up the fixed nodes of the UI tree and fits the window canvas to the screen when the object
 * wakes. OnAwake runs FindNodes first because its own look-up starts from ui.root.
 */
#include "client/ui/game_root.h"

#include "platform/device/screen.h"

namespace parlour {
namespace {

Transform& RequiredNode(const Transform& from, std::string_view path) {
  Transform* node = from.Find(path);
  if (!node) throw Error("the UI root has no \"{}\"", path);
  return *node;
}

}  // namespace

void GameRoot::Describe(TypeBuilder<GameRoot, SceneSingletonProject>& type) {
  type.Field("m_MatchWidthOrHeight", &Self::m_MatchWidthOrHeight, kSaved);
}

float GameRoot::HandleScaleWithScreenSize() const {
  const Vector2 screen = Screen::Size();
  const float byWidth = std::log2(screen.x / ReferenceResolutionWidth);
  const float byHeight = std::log2(screen.y / ReferenceResolutionHeight);
  // The logarithms are blended, not the ratios. A screen twice as wide and half as high as the
  // reference gives 1 and -1, so an even blend is 0 and the scale 1, where the mean of the ratios
  // would be 1.25.
  const float scale = std::pow(kLogBase, Lerp(byWidth, byHeight, Clamp01(m_MatchWidthOrHeight)));
  return (scale + scale) / screen.y;
}

void GameRoot::OnAwake() {
  FindNodes();
  const Vector2 screen = Screen::Size();
  RectTransform& canvas = RequiredNode(*ui.root, "UIWindowParent/Canvas").GetRectTransform();
  // The width stays at the reference and the height follows the screen's shape: a screen of 1000
  // by 2000 makes it twice the width.
  canvas.SetSizeDelta({ReferenceResolutionWidth, screen.y / screen.x * ReferenceResolutionWidth});
  canvas.SetLocalScale(Vector3(HandleScaleWithScreenSize()));
  canvas.SetAnchoredPosition({0, 0});
}

void GameRoot::FindNodes() {
  const Transform& top = GetTransform();
  ui.windowTestParent = top.Find("Game/UIRoot/UIWindowParent/Canvas/TestWindow");
  // The required look-ups come before the code that relies on them: finding UICamera proves that
  // ui.root exists, and finding CanvasOther proves the same for windowParent. Nodes fetched by a
  // plain Find may be null.
  ui.uiCamera = RequiredNode(top, "Game/UIRoot/UICamera").GetComponent<Camera>();
  ui.root = top.Find("Game/UIRoot");
  ui.windowParent = ui.root->Find("UIWindowParent");
  ui.canvasBaseOther = RequiredNode(*ui.root, "UIWindowParent/CanvasOther").GetComponent<Canvas>();
  if (!ui.canvasBaseOther) throw Error("the UI root's \"CanvasOther\" has no canvas");
  ui.canvasBaseOther->SetEnabled(false);
  ui.poolParent = ui.windowParent->Find("Pool");
  ui.canvasRoot = ui.windowParent->Find("Canvas");
  ui.canvasLow = ui.windowParent->Find("Canvas/Low");
  ui.canvasMiddle = ui.windowParent->Find("Canvas/Middle");
  ui.canvasHigh = ui.windowParent->Find("Canvas/High");
  ui.canvasHighest = ui.windowParent->Find("Canvas/Highest");
  ui.canvasFangChenMing = ui.windowParent->Find("Canvas/FangChenMing");
}

}  // namespace parlour
