/*
 * Invokes `onClick` for a pointer click that the button accepts, and for a submit while it is
 * usable.
 */
#include "platform/gui/controls/button.h"

namespace parlour {

void Button::Describe(TypeBuilder<Button, Selectable>& type) {
  type.Field("onClick", &Self::onClick, kSaved | kScript);
}

void Button::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) onClick->Invoke();
}

void Button::OnSubmit(EventData&) {
  if (IsUsable()) onClick->Invoke();
}

}  // namespace parlour
