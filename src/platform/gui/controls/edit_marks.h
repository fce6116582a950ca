#pragma once

#include "platform/gui/graphic.h"

namespace parlour {

/// The caret, the selection and the composition's underline of an input field: plain rectangles over its text.
class EditMarks final : public MaskableGraphic {
  PARLOUR_CLASS(EditMarks, MaskableGraphic, "Engine.UI.InputField.EditMarks") {}

  struct Mark {
    bool operator==(const Mark&) const = default;

    Rect rect;
    Color color;
  };

  /// Those below the graphic, in the same space as it; they are made when there are none.
  static EditMarks& Over(Graphic& text);
  void Show(std::vector<Mark> marks) { ChangeMesh(_marks, std::move(marks)); }

 private:
  void FillMesh(MeshBuilder& mesh) override;

  std::vector<Mark> _marks;
};

}  // namespace parlour
