/*
 * Draws an input field's marks as quads in a child of its text, which Over finds or creates and
 * fits to the text at each call.
 */
#include "platform/gui/controls/edit_marks.h"

namespace parlour {

EditMarks& EditMarks::Over(Graphic& text) {
  auto* marks = text.GetComponentInChildren<EditMarks>(true);
  if (!marks) {
    SceneObject& object = SceneObject::Create("Caret", &text.GetTransform());
    object.SetLayer(text.Owner().Layer());
    marks = &object.AddComponent<EditMarks>();
    marks->raycastTarget = false;
  }
  RectTransform& rect = marks->GetRectTransform();
  rect.SetAnchorMin(Vector2(0));
  rect.SetAnchorMax(Vector2(1));
  // With the same pivot and a full stretch, the text's own cursor positions can be used here
  // unchanged.
  rect.SetPivot(text.GetRectTransform().Pivot());
  rect.SetSizeDelta(Vector2(0));
  rect.SetAnchoredPosition(Vector2(0));
  return *marks;
}

void EditMarks::FillMesh(MeshBuilder& mesh) {
  for (const Mark& mark : _marks) mesh.AddQuad(mark.rect, Color32::From(mark.color));
}

}  // namespace parlour
