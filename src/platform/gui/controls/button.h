/*
 * A selectable that turns pointer clicks and submits into one event, which exists from
 * construction, so listeners can be added at once.
 */
#pragma once

#include "platform/gui/controls/selectable.h"

namespace parlour {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  PARLOUR_CLASS(Button, Selectable, "Engine.UI.Button");

  PARLOUR_EVENT(ClickEvent, "Engine.UI.Button.ClickEvent");

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData& event) override;

  Ref<ClickEvent> onClick = New<ClickEvent>();
};

}  // namespace parlour
