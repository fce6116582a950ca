/*
 * Gathers the layout classes and their enums into one type list, in which a base stands before the
 * classes derived from it, and a class before its own enums.
 */
#include "platform/gui/layout/layout_types.h"

#include "platform/gui/layout/content_size_fitter.h"
#include "platform/gui/layout/grid_layout_group.h"
#include "platform/gui/layout/layout_element.h"
#include "platform/gui/layout/line_layout_group.h"

namespace parlour {

TypeList LayoutTypes() {
  return kTypeList<LayoutRebuilder, LayoutElement, ContentSizeFitter, ContentSizeFitter::FitMode, RectOffset,
                   LayoutGroup, LineLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
                   GridLayoutGroup::Corner, GridLayoutGroup::Axis, GridLayoutGroup::Constraint>;
}

}  // namespace parlour
