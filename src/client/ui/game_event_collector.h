#pragma once

#include "client/ui/game_ui_event_dispatcher.h"
#include "platform/gui/events/event_data.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Names the script package and module that UI events belong to, and has the methods that controls are wired to.
/// The sender of an event is the selected object, not the one that carries this component.
class GameEventSource : public ScriptComponent {
  PARLOUR_CLASS(GameEventSource, ScriptComponent, "UIExtend.GameEventSource");

  void OnPointerDown(EventData* event);
  void OnPointerUp(EventData* event);
  void OnBeginDrag(EventData* event);
  void OnDrag(EventData* event);
  void OnEndDrag(EventData* event);
  void OnDrop(EventData* event);
  void OnPointerClick(EventData* event);
  void OnSelect(EventData* event);
  void OnCancel(EventData* event);
  /// A click without an argument.
  void OnButtonClick();

  OptionalText projectName = "";
  OptionalText packageName = "";
  OptionalText moduleName = "";

 protected:
  GameEventSource() = default;

  template <GameUIEventDispatcher::Slot& slot, class... Arguments>
  void Send(const Arguments&... arguments);
};

/// The source of events for a part of a view.
class GameEventCollector final : public GameEventSource {
  PARLOUR_CLASS(GameEventCollector, GameEventSource, "UIExtend.GameEventCollector");

  void OnValueChanged();
  void OnEndEdit();
};

}  // namespace parlour
