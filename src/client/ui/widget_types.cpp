/*
 * Gathers the UI's widget types, from state switchers and toggles to text effects, into one list
 * fixed at compile time, which a caller takes as a whole. It names types only and makes no widget.
 */
#include "client/ui/widget_types.h"

#include "client/ui/dynamic_template.h"
#include "client/ui/erase_handler.h"
#include "client/ui/multiple_link_button.h"
#include "client/ui/small_components.h"
#include "client/ui/sprite_tables.h"
#include "client/ui/text_effects.h"
#include "client/ui/texture_scaler.h"
#include "client/ui/toggle_followers.h"
#include "client/ui/tween_button.h"
#include "client/ui/ui_pinch_zoom.h"
#include "client/ui/ui_polygon.h"
#include "client/ui/ui_sprite_animation.h"

namespace parlour {

TypeList WidgetTypes() {
  // Nested types such as UIStateSwitcher::State are entries of their own beside the outer class. A
  // type named here needs its header included above.
  return kTypeList<UIStateSwitcher, UIStateSwitcher::State, UIStateSwitcher::GOState, UIStateSwitcher::STransform,
                   ToggleCtrl, ToggleObjects, TweenButton, SpriteAtlas, SpriteHolder, SpriteHolder::Injection,
                   DynamicTemplate, UiPinchZoom, Delay, ChangeMaterial, EditModeChangeObj, EraseHandler,
                   UnderlineProperty, MultipleLinkButton, UISpriteAnimation, UIPolygon, TextSpacing, TextGradientColor,
                   TextureScaler>;
}

}  // namespace parlour
