#include "client/host/startup/lua_binder.h"

#include <algorithm>

#include "base/log.h"
#include "client/ui/component_cache.h"
#include "platform/meta/type_catalog.h"
#include "platform/scene/game_time.h"
#include "platform/script/script_state.h"

namespace parlour {
namespace {

using Names = std::vector<std::string_view>;

/// Classes are given by their full names, and appear in the module under their short ones.
struct Module {
  std::string_view path;
  Names names;
};

/// The namespaces of the platform. Each of their classes stands in the module of its own namespace.
const Names kPlatformNamespaces{"Engine", "EmojiLabel", "Tweening", "Standard", "Binding", "Skeleton", "Browser"};

/// The platform's classes that are registered only when a script requires them.
const Names kPreloadedPlatformClasses{
    "Engine.TextAsset",
    "Engine.ThreadPriority",
    "Engine.RectOffset",
    "Engine.RenderSettings",
    "Engine.QualitySettings",
    "Engine.TextAnchor",
    "Engine.Physics",
    "Engine.Collider",
    "Engine.BoxCollider",
    "Engine.PolygonCollider",
    "Engine.ScreenOrientation",
    "Engine.Texture",
    "Engine.Material",
    "Engine.Texture2D",
    "Engine.CameraClearFlags",
    "Engine.AsyncOperation",
    "Engine.Animator",
    "Engine.KeyCode",
    "Engine.ClipPlayer",
    "Engine.AnimationClip",
    "Engine.ClipState",
    "Engine.ClipBlendMode",
    "Engine.ClipQueueMode",
    "Engine.ClipPlayMode",
    "Engine.ClipWrap",
    "Engine.RenderTexture",
    "Engine.RenderTextureFormat",
    "Engine.UI.LayoutElement",
    "Engine.UI.VerticalLayoutGroup",
    "Engine.UI.HorizontalLayoutGroup",
    "Engine.Networking.WebRequest",
    "Engine.Networking.WebRequestOperation",
    "Engine.Networking.TextureRequest",
    "Engine.Networking.UploadHandler",
    "Engine.Networking.DownloadHandler",
    "Engine.Networking.TextureDownloadHandler",
    "Engine.Networking.FileDownloadHandler",
    "Engine.Networking.BundleDownloadHandler",
    "Engine.Networking.BufferDownloadHandler",
    "Engine.Networking.SoundDownloadHandler",
    "Browser.Message",
};

const Module kClasses[] = {
    {"",
     {"Timer222",
      "CMasterTool",
      "SkeletonHelp",
      "PathFind",
      "Crd",
      "MapData",
      "HttpClient",
      "TimerEntry",
      "TimeUtil",
      "UiCtrl",
      "RewardedVideoAdMgr",
      "InterstitialAdMgr",
      "VerifiedMgr",
      "SceneSingletonProject_GameConfigProject",
      "SingletonProject_GameAsset_AssetBundleManager",
      "Browser.View",
      "TextWrapEx",
      "TextWrap",
      "UIStateSwitcher",
      "ToggleCtrl",
      "SpriteHolder",
      "UIImageAnimation",
      "ScrollViewPage",
      "Logger",
      "HelpFun",
      "KeshSecurity",
      "Const",
      "WebView",
      "Delay",
      "ShufflingCard",
      "TweenBridge",
      "GameByteArray",
      "GameInit",
      "UIWrapContent",
      "SecurityUtils",
      "OSSTool",
      "CreatCard",
      "MultipleLinkButton",
      "UnderlineProperty",
      "EraseHandler",
      "UiPinchZoom",
      "ChangeMaterial",
      "VoiceClient"}},
    {"Binary",
     {"Binary.Array", "Binary.Parser", "Binary.Bool", "Binary.Byte", "Binary.Float", "Binary.Int16", "Binary.Int32",
      "Binary.Int64", "Binary.String", "Binary.Kind", "Binary.Extension"}},
    {"Uploader", {"Uploader.UpLoader"}},
    {"LuaBridge",
     {"GameConfigProject",
      "SmartTimer",
      "TimeEvent",
      "ViewUtil",
      "GameAsset.AssetBundleManager",
      "LoadedAssetBundle",
      "LuaHelper",
      "ComponentUtil",
      "TransformUtil",
      "CustomerUtil",
      "Engine.EventSystems.PointerEventData",
      "WWWOperation",
      "WWWUtil",
      "AudioPlayOperation",
      "AudioPlayUtil",
      "WavUtility",
      "AsyncFileOperationData",
      "AsyncFileUtil",
      "SecurityUtil",
      "FileUtility",
      "EmojiUtil",
      "LoopScrollView",
      "LoopBaseNode",
      "LoopScrollView.OnDataChangeEvent",
      "LoopScrollView.OnContentPosChangeEvent",
      "ScrollMove",
      "CardVoiceMng",
      "ServerListManager",
      "MainThreadDispatcher"}},
    {"UIExtend", {"UIExtend.GameUIEventDispatcher"}},
    {"ComponentCache",
     {"ComponentCache.Injection_Engine_SceneObject",
      "ComponentCache.Injection_Engine_Transform",
      "ComponentCache.Injection_Engine_RectTransform",
      "ComponentCache.Injection_Engine_UI_Image",
      "ComponentCache.Injection_Engine_UI_Text",
      "ComponentCache.Injection_Engine_UI_Toggle",
      "ComponentCache.Injection_Engine_UI_Toggle_ChangeEvent",
      "ComponentCache.Injection_Engine_UI_Button",
      "ComponentCache.Injection_Engine_UI_Slider",
      "ComponentCache.Injection_Engine_UI_ToggleGroup",
      "ComponentCache.Injection_Engine_UI_InputField",
      "ComponentCache.Injection_Engine_UI_Graphic",
      "ComponentCache.Injection_Engine_UI_ScrollView",
      "ComponentCache.Injection_Engine_UI_Scrollbar",
      "ComponentCache.Injection_Engine_UI_Dropdown",
      "ComponentCache.Injection_Engine_UI_GridLayoutGroup",
      "ComponentCache.Injection_Engine_UI_RawImage",
      "ComponentCache.Injection_Engine_SoundSource",
      "ComponentCache.Injection_Engine_ClipPlayer",
      "ComponentCache.Injection_Engine_Animator",
      "ComponentCache.Injection_SpriteAtlas",
      "ComponentCache.Injection_SpriteHolder",
      "ComponentCache.Injection_UIStateSwitcher",
      "ComponentCache.Injection_TextWrap",
      "ComponentCache.Injection_UIImageAnimation",
      "ComponentCache.Injection_ComponentCache"}},
    {"ClientData", {"ClientData.ServerListInfo", "ClientData.ServerInfo"}},
};

const Module kPreloadedClasses[] = {
    {"", {"DynamicTemplate"}},
    {"LuaBridge", {"TextureScaler"}},
    {"quenfold.UI", {"quenfold.UI.QuickGrid", "quenfold.UI.QuickGridItemBase"}},
    {"", {"TweenButton"}},
    {"LuaBridge", {"UIExtend.GameEventCollector", "GameModule", "CanvasData", "GameEventTriggerClickListener"}},
    {"", {"WebViewEx", "Browser.Message", "iPhoneSpeaker", "EmojiText", "SimpleScrollView", "SimpleItemBase"}},
    {"LuaBridge", {"GameAsset.SimulateLoadedAssetBundle"}},
    {"", {"ComponentCache"}},
};

/// In the order of Bind. A factory for a generic callback is named after its arguments.
const Module kCallbackFactories[] = {
    {"Engine.Events",
     {"Action", "Action_string", "Action_float", "Action_bool", "Action_int", "Action_Vector2",
      "Action_PointerEventData", "Action_LoopBaseNode", "Action_Vector3"}},
    {"Engine.UI.InputField", {"Validator"}},
    {"Engine.Video.VideoPlayer", {"EventCallback", "ErrorCallback", "FrameCallback", "TimeCallback"}},
    {"Engine.Canvas", {"WillRenderCallback"}},
    {"Engine.RectTransform", {"ReapplyCallback"}},
    {"Engine.Camera", {"DrawCallback"}},
    {"Engine.Application", {"AdvertisingIdCallback", "LowMemoryCallback", "LogCallback"}},
    {"Engine.SoundClip", {"Reader", "PositionCallback"}},
    {"Uploader.UpLoader", {"UpdateProcess"}},
    {"quenfold.UI.QuickGrid",
     {"QuickGridItemEvenet", "ReturnQuickGridItemEvent_bool", "ReturnQuickGridItemEvent", "QuickCallback"}},
    {"Tweening",
     {"Callback", "Getter_float", "Setter_float", "Getter_int", "Setter_int", "Getter_Vector2", "Setter_Vector2",
      "Getter_Vector3", "Setter_Vector3", "Getter_Color", "Setter_Color"}},
    {"Standard",
     {"Action",
      "Action_int",
      "Action_string",
      "Action_string_PointerEventData",
      "Predicate_int",
      "Comparison_int",
      "Action_TimerEntry",
      "Action_Map_string",
      "Action_bool_string",
      "Action_bool",
      "Action_TimeEvent",
      "Action_SceneObject",
      "Action_LoadedAssetBundle",
      "Action_WWWOperation",
      "Action_AudioPlayOperation",
      "Action_float",
      "Action_BrowserResult",
      "Action_SimpleItemBase",
      "Function_bool",
      "Action_AsyncOperation",
      "Action_FinishType_int",
      "Action_PointerEventData",
      "Function_string_bool"}},
    {"Browser.View",
     {"PageStartedCallback", "PageFinishedCallback", "PageErrorCallback", "MessageCallback", "ShouldCloseCallback",
      "KeyCodeCallback", "OrientationChangedCallback", "TerminatedCallback"}},
    {"LoopScrollView", {"OnBaseNodeEvent", "OnBaseNodeEvent_bool"}},
    {"UIWrapContent", {"UpdateChildrenCallbackDelegate"}},
};

/// The modules in the order in which Bind fills them. A class or a callback factory is registered with the last of
/// them that its module lies in, so each sub-module follows its parent.
const Names kModuleOrder{"",
                         "Binary",
                         "Engine",
                         "Engine.Events",
                         "Engine.UI",
                         "Engine.Networking",
                         "Engine.Video",
                         "Engine.EventSystems",
                         "Engine.Canvas",
                         "Engine.RectTransform",
                         "Engine.Camera",
                         "Engine.Application",
                         "Engine.SoundClip",
                         "Uploader",
                         "LuaBridge",
                         "UIExtend",
                         "ComponentCache",
                         "quenfold.UI.QuickGrid",
                         "EmojiLabel",
                         "Tweening",
                         "Standard",
                         "ClientData",
                         "Binding",
                         "Skeleton",
                         "Browser",
                         "LoopScrollView",
                         "UIWrapContent"};

bool Contains(const Names& names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

bool IsPreloadedOwnClass(std::string_view name) {
  return std::ranges::any_of(kPreloadedClasses, [&](const Module& module) { return Contains(module.names, name); });
}

/// Modules outside the order come last.
size_t StepOf(std::string_view module) {
  size_t step = kModuleOrder.size();
  for (size_t i = 0; i < kModuleOrder.size(); ++i) {
    const std::string_view path = kModuleOrder[i];
    if (module == path || (!path.empty() && module.starts_with(path) && module[path.size()] == '.')) step = i;
  }
  return step;
}

using RowList = std::vector<LuaBinder::Row>;

void AddRows(RowList& rows, std::span<const Module> modules, bool arePreloaded) {
  for (const Module& module : modules) {
    for (const std::string_view name : module.names) {
      if (const TypeInfo* type = TypeCatalog::Find(name)) rows.push_back({type, module.path, arePreloaded});
    }
  }
}

/// The records of the cache's lists, each under its own name in the cache's module.
void AddCacheRecordRows(RowList& rows) {
  for (const ComponentCache::ListKind& list : ComponentCache::lists) {
    if (list.isRegistered) rows.push_back({list.classes[1], list.classes[1]->Namespace(), true});
  }
}

/// Each class of the platform stands in the module of its namespace, unless it is preloaded elsewhere.
void AddPlatformRows(RowList& rows, bool arePreloaded) {
  for (const TypeInfo* type : TypeCatalog::All()) {
    const std::string_view name = type->Name();
    if (!Contains(kPlatformNamespaces, name.substr(0, name.find('.'))) || IsPreloadedOwnClass(name)) continue;
    if (Contains(kPreloadedPlatformClasses, name) == arePreloaded)
      rows.push_back({type, type->Namespace(), arePreloaded});
  }
}

}  // namespace

std::string LuaBinder::Row::Path() const {
  return fmt::format("{}{}{}", module, module.empty() ? "" : ".", type->ShortName());
}

std::vector<LuaBinder::Row> LuaBinder::Rows() {
  RowList rows;
  AddRows(rows, kClasses, false);
  AddPlatformRows(rows, false);
  std::ranges::stable_sort(rows, {}, [](const Row& row) { return StepOf(row.module); });
  AddRows(rows, kPreloadedClasses, true);
  AddCacheRecordRows(rows);
  AddPlatformRows(rows, true);
  return rows;
}

std::vector<std::string> LuaBinder::CallbackFactories() {
  std::vector<std::string> paths;
  for (const Module& module : kCallbackFactories) {
    for (const std::string_view name : module.names) paths.push_back(fmt::format("{}.{}", module.path, name));
  }
  return paths;
}

void LuaBinder::Bind(ScriptState& state) {
  const float start = GameTime::Real();
  const RowList rows = Rows();
  for (size_t step = 0; step <= kModuleOrder.size(); ++step) {
    if (step < kModuleOrder.size()) state.AddModule(kModuleOrder[step]);
    for (const auto& [type, module, isPreloaded] : rows) {
      if (!isPreloaded && StepOf(module) == step) state.AddClass(*type, module);
    }
    for (const auto& [module, names] : kCallbackFactories) {
      if (StepOf(module) != step) continue;
      for (const std::string_view name : names) state.AddCallbackFactory(module, name);
    }
  }
  for (const auto& [type, module, isPreloaded] : rows) {
    if (isPreloaded) state.AddPreloadedClass(*type, module);
  }
  Log::Info("Register lua type cost time: {}", GameTime::Real() - start);
}

std::vector<std::string> LuaBinder::MissingClasses() {
  Names names = kPreloadedPlatformClasses;
  for (const auto modules : {std::span<const Module>(kClasses), std::span<const Module>(kPreloadedClasses)}) {
    for (const Module& module : modules) names.insert(names.end(), module.names.begin(), module.names.end());
  }
  std::erase_if(names, &TypeCatalog::Find);
  return {names.begin(), names.end()};
}

}  // namespace parlour
