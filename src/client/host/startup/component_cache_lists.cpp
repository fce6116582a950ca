#include "client/host/startup/component_cache_lists.h"

#include "client/game/ui_image_animation.h"
#include "client/ui/component_cache_list.h"
#include "client/ui/text/text_wrap.h"
#include "client/ui/tween_button.h"
#include "client/ui/ui_state_switcher.h"
#include "platform/gui/canvas.h"
#include "platform/gui/controls/button.h"
#include "platform/gui/controls/dropdown.h"
#include "platform/gui/controls/input_field.h"
#include "platform/gui/controls/scroll_view.h"
#include "platform/gui/controls/slider.h"
#include "platform/gui/controls/toggle.h"
#include "platform/gui/image.h"
#include "platform/gui/layout/grid_layout_group.h"
#include "platform/gui/raw_image.h"
#include "platform/gui/text/text.h"
#include "platform/media/sound_source.h"
#include "platform/meta/type_catalog.h"
#include "platform/motion/animator.h"
#include "platform/motion/clip_player.h"
#include "platform/render/particle_system.h"

namespace parlour {
namespace {

using enum CacheListUse;

constexpr ComponentCache::ListKind kLists[] = {
    CacheList<"objectList", SceneObject, "Object">(),
    CacheList<"transformList", Transform, "Transform">(),
    CacheList<"rectTransformList", RectTransform, "RectTransform">(),
    CacheList<"imageList", Image, "Image">(),
    CacheList<"inputFieldList", InputField, "InputField">(),
    CacheList<"textList", Text, "Text">(),
    CacheList<"toggleList", Toggle, "Toggle">(),
    CacheList<"toggleEventList", Toggle::ChangeEvent, "ToggleEvent", Unwritten>(),
    CacheList<"buttonList", Button, "Button">(),
    CacheList<"sliderList", Slider, "Slider">(),
    CacheList<"toggleGroupList", ToggleGroup, "ToggleGroup">(),
    CacheList<"graphicList", Graphic, "Graphic", Unwritten>(),
    CacheList<"scrollRectList", ScrollView, "ScrollRect">(),
    CacheList<"scrollbarList", Scrollbar, "Scrollbar">(),
    CacheList<"dropdownList", Dropdown, "Dropdown">(),
    CacheList<"gridLayoutGroupList", GridLayoutGroup, "GridLayoutGroup", Unwritten>(),
    CacheList<"rawImageList", RawImage, "RawImage">(),
    CacheList<"audioSourceList", SoundSource, "SoundSource">(),
    CacheList<"tweenButtonScaleList", TweenButton, "TweenButton", Unregistered>(),
    CacheList<"animationList", ClipPlayer, "Animation">(),
    CacheList<"animatorList", Animator, "Animator">(),
    CacheList<"spriteAtlasList", SpriteAtlas, "SpriteAtlas">(),
    CacheList<"spriteHolderList", SpriteHolder, "SpriteHolder">(),
    CacheList<"uiStateSwitcherList", UIStateSwitcher, "UIStateSwitcher">(),
    CacheList<"textWrapList", TextWrap, "TextWrap">(),
    CacheList<"uiImageAnimList", UIImageAnimation, "UIImageAnimation">(),
    CacheList<"canvasList", Canvas, "Canvas", Unregistered>(),
    CacheList<"particleSystemList", ParticleSystem, "ParticleSystem", Unregistered>(),
    CacheList<"particleSystemRendererList", ParticleSystemRenderer, "ParticleSystemRenderer", Unregistered>(),
    CacheList<"cacheList", ComponentCache, "ComponentCache">(),
};

}  // namespace

void AddComponentCacheLists() {
  ComponentCache::lists = kLists;
  for (const ComponentCache::ListKind& list : kLists) TypeCatalog::Add(list.classes);
}

}  // namespace parlour
