/*
 * Gathers the control classes, with the enums, events and helper objects nested in them, into one
 * type list.
 */
#include "platform/gui/controls/control_types.h"

#include "platform/gui/controls/button.h"
#include "platform/gui/controls/dropdown.h"
#include "platform/gui/controls/input_field.h"
#include "platform/gui/controls/scroll_view.h"
#include "platform/gui/controls/slider.h"
#include "platform/gui/controls/toggle.h"

namespace parlour {

// A class stands ahead of the types nested in it, and Selectable ahead of Button, InputField and
// Dropdown, which name it as their base.
TypeList ControlTypes() {
  return kTypeList<Selectable, Selectable::Transition, Button, Button::ClickEvent, Toggle, Toggle::ChangeEvent,
                   ToggleGroup, TrackControl, TrackControl::Direction, Slider, Slider::ChangeEvent, Scrollbar,
                   Scrollbar::ChangeEvent, ScrollView, ScrollView::MovementType, ScrollView::ChangeEvent, InputField,
                   InputField::ContentType, InputField::LineType, InputField::ChangeEvent, EditMarks, Dropdown,
                   Dropdown::Option, Dropdown::OptionList, Dropdown::Item, Dropdown::ChangeEvent>;
}

}  // namespace parlour
