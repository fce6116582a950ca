/*
 * Checks from inside a running client that the Lua classes listed in its tables stand at their
 * expected places in the module tree and nowhere else, and that the callback factories work. A Lua
 * script holds the tables, walks the globals to collect where classes stand, and compares the two.
 * It does so twice: first while the preloaded classes must not stand anywhere, then after each has
 * been required and its expected place filled in. The C++ side runs the script and looks for the
 * log line that gives the registration time.
 */
#include <gmock/gmock.h>

#include "support/test_app.h"

namespace parlour {
namespace {

// The registry as the player binds it, seen from the start module. The test harness elsewhere shows every class under
// its own name, so only here does a class that is hidden, or visible in the wrong module, show.
constexpr std::string_view kRegistryScript = R"lua(
local eager = {
  [""] = { "Timer222", "CMasterTool", "SkeletonHelp", "PathFind", "Crd", "MapData", "HttpClient", "TimerEntry",
    "TimeUtil", "UiCtrl", "RewardedVideoAdMgr", "InterstitialAdMgr", "VerifiedMgr",
    "SceneSingletonProject_GameConfigProject", "SingletonProject_GameAsset_AssetBundleManager", "TextWrapEx", "TextWrap",
    "UIStateSwitcher", "ToggleCtrl", "SpriteHolder", "UIImageAnimation", "ScrollViewPage", "HelpFun", "KeshSecurity",
    "Const", "WebView", "Delay", "ShufflingCard", "TweenBridge", "GameByteArray", "GameInit", "UIWrapContent",
    "SecurityUtils", "OSSTool", "CreatCard", "MultipleLinkButton", "UnderlineProperty", "EraseHandler", "UiPinchZoom",
    "ChangeMaterial", "VoiceClient" },
  Binary = { "Binary.Array", "Binary.Parser", "Binary.Bool", "Binary.Byte", "Binary.Float", "Binary.Int16",
    "Binary.Int32", "Binary.Int64", "Binary.String", "Binary.Kind", "Binary.Extension" },
  Uploader = { "Uploader.UpLoader" },
  LuaBridge = { "GameConfigProject", "SmartTimer", "TimeEvent", "ViewUtil", "GameAsset.AssetBundleManager",
    "LoadedAssetBundle", "LuaHelper", "ComponentUtil", "TransformUtil", "CustomerUtil", "WWWOperation", "WWWUtil",
    "AudioPlayOperation", "AudioPlayUtil", "WavUtility", "AsyncFileOperationData", "AsyncFileUtil", "SecurityUtil",
    "FileUtility", "EmojiUtil", "LoopScrollView", "LoopBaseNode", "LoopScrollView.OnDataChangeEvent",
    "LoopScrollView.OnContentPosChangeEvent", "ScrollMove", "CardVoiceMng", "ServerListManager",
    "MainThreadDispatcher" },
  UIExtend = { "UIExtend.GameUIEventDispatcher" },
  ComponentCache = {},
  ClientData = { "ClientData.ServerListInfo", "ClientData.ServerInfo" },
}
for _, kind in ipairs { "Engine.SceneObject", "Engine.Transform", "Engine.RectTransform", "Engine.UI.Image",
    "Engine.UI.Text", "Engine.UI.Toggle", "Engine.UI.Toggle.ChangeEvent", "Engine.UI.Button", "Engine.UI.Slider",
    "Engine.UI.ToggleGroup", "Engine.UI.InputField", "Engine.UI.Graphic", "Engine.UI.ScrollView",
    "Engine.UI.Scrollbar", "Engine.UI.Dropdown", "Engine.UI.GridLayoutGroup", "Engine.UI.RawImage",
    "Engine.SoundSource", "Engine.ClipPlayer", "Engine.Animator", "SpriteAtlas", "SpriteHolder", "UIStateSwitcher",
    "TextWrap", "UIImageAnimation", "ComponentCache" } do
  table.insert(eager.ComponentCache, "ComponentCache.Injection_" .. kind:gsub("%.", "_"))
end

-- Key and receiving module.
local preloaded = { { "DynamicTemplate", "" }, { "TextureScaler", "LuaBridge" },
  { "quenfold.UI.QuickGrid", "quenfold.UI" }, { "quenfold.UI.QuickGridItemBase", "quenfold.UI" },
  { "TweenButton", "" }, { "UIExtend.GameEventCollector", "LuaBridge" }, { "GameModule", "LuaBridge" },
  { "CanvasData", "LuaBridge" }, { "GameEventTriggerClickListener", "LuaBridge" }, { "WebViewEx", "" },
  { "iPhoneSpeaker", "" }, { "EmojiText", "" }, { "SimpleScrollView", "" }, { "SimpleItemBase", "" },
  { "GameAsset.SimulateLoadedAssetBundle", "LuaBridge" }, { "ComponentCache", "" } }
for _, kind in ipairs { "Object", "Transform", "RectTransform", "Image", "InputField", "Text", "Toggle", "ToggleEvent",
    "Button", "Slider", "ToggleGroup", "Graphic", "ScrollRect", "Scrollbar", "Dropdown", "GridLayoutGroup", "RawImage",
    "SoundSource", "Animation", "Animator", "SpriteAtlas", "SpriteHolder", "UIStateSwitcher", "TextWrap",
    "UIImageAnimation", "ComponentCache" } do
  table.insert(preloaded, { "ComponentCache." .. kind .. "_Injection", "ComponentCache" })
end

local factories = { "Uploader.UpLoader.UpdateProcess", "quenfold.UI.QuickGrid.QuickGridItemEvenet",
  "quenfold.UI.QuickGrid.ReturnQuickGridItemEvent_bool", "quenfold.UI.QuickGrid.ReturnQuickGridItemEvent",
  "quenfold.UI.QuickGrid.QuickCallback", "LoopScrollView.OnBaseNodeEvent", "LoopScrollView.OnBaseNodeEvent_bool",
  "UIWrapContent.UpdateChildrenCallbackDelegate" }
-- The engine's, by the modules of the types that they make.
local engineFactories = {}
for module, names in pairs {
  Events = { "Action", "Action_string", "Action_float", "Action_bool", "Action_int", "Action_Vector2",
    "Action_PointerEventData", "Action_LoopBaseNode", "Action_Vector3" },
  ["UI.InputField"] = { "Validator" },
  ["Video.VideoPlayer"] = { "EventCallback", "ErrorCallback", "FrameCallback", "TimeCallback" },
  Canvas = { "WillRenderCallback" }, RectTransform = { "ReapplyCallback" }, Camera = { "DrawCallback" },
  Application = { "AdvertisingIdCallback", "LowMemoryCallback", "LogCallback" },
  SoundClip = { "Reader", "PositionCallback" } } do
  for _, name in ipairs(names) do table.insert(engineFactories, "Engine." .. module .. "." .. name) end
end

-- Classes of the platform that the tables place among the system's own, beside their own modules.
local placedBeside = { View = "Browser.View", Logger = "Logger",
  ["LuaBridge.PointerEventData"] = "Engine.EventSystems.PointerEventData" }
-- And the namespaces of the platform, with its native modules.
local platform = { Engine = true, EmojiLabel = true, Tweening = true, Standard = true, Binding = true,
  Skeleton = true, Browser = true, Logger = true, pb = true, struct = true }

local eagerCount = 0
for _, names in pairs(eager) do eagerCount = eagerCount + #names end
equal({ eagerCount, #preloaded, #factories, #engineFactories }, { 110, 42, 8, 22 })
local everyFactory = { unpack(factories) }
for _, path in ipairs(engineFactories) do table.insert(everyFactory, path) end

local function shortName(name) return name:match "[^.]+$" end
local function pathOf(module, name) return (module == "" and "" or module .. ".") .. shortName(name) end

-- Every place in the module tree where a class stands, by the class's name.
local function placesOfClasses()
  local places, walked = {}, {}
  local function walk(module, prefix)
    if walked[module] then return end
    walked[module] = true
    for key, value in next, module do
      local kind = type(value) == "table" and getmetatable(value)
      local isClass = type(kind) == "string" and tostring(value) == kind
      if type(key) == "string" and (kind == nil or isClass) then
        if isClass then
          places[kind] = places[kind] or {}
          table.insert(places[kind], prefix .. key)
        end
        walk(value, prefix .. key .. ".")
      end
    end
  end
  walked[package] = true
  walk(_G, "")
  for _, paths in pairs(places) do table.sort(paths) end
  return places
end

local function resolve(path)
  local value = _G
  for name in path:gmatch "[^.]+" do value = type(value) == "table" and rawget(value, name) or nil end
  return value
end

local function expectOnlyAt(places, name, paths)
  if not (#(places[name] or {}) == #paths and (#paths == 0 or places[name][1] == paths[1])) then
    error(("%s stands at {%s} and not only at {%s}"):format(name, table.concat(places[name] or {}, ", "),
                                                           table.concat(paths, ", ")))
  end
end

local expected = {}
for module, names in pairs(eager) do
  for _, name in ipairs(names) do expected[name] = { pathOf(module, name) } end
end
for _, entry in ipairs(preloaded) do expected[entry[1]] = {} end
-- The web view's message record is preloaded into the global module only.
expected["Browser.Message"] = {}

local function expectTheTables()
  local places = placesOfClasses()
  for name, paths in pairs(expected) do expectOnlyAt(places, name, paths) end
  for name in pairs(places) do
    if not expected[name] and not platform[name:match "^[^.]+"] then error(("%s is at %s, and not in the registry's tables"):format(name, table.concat(places[name], ", "))) end
  end
  for path, name in pairs(placedBeside) do equal(getmetatable(resolve(path)), name) end
  for _, path in ipairs(everyFactory) do
    local factory = resolve(path)
    local made = factory(function(...) return select("#", ...), ... end)
    equal({ made(1, 2) }, { 2, 1, 2 })
    local owner = {}
    local first, second = factory(function(...) return ... end, owner)("x")
    equal({ rawequal(first, owner), second }, { true, "x" })
    raises("expected function", factory, owner)
  end
end

expectTheTables()
for _, entry in ipairs(preloaded) do
  local key, module = entry[1], entry[2]
  local class = require(key)
  equal({ getmetatable(class), rawequal(require(key), class), rawequal(resolve(pathOf(module, key)), class) },
        { key, true, true })
  expected[key] = { pathOf(module, key) }
end
equal(getmetatable(require "Browser.Message"), "Browser.Message")
expected["Browser.Message"] = { "Message" }
expectTheTables()
)lua";

// The walk knows a class by its metatable being a string equal to tostring of the table. It uses
// next, and path lookups use rawget, so looking for a class cannot trigger a metatable that would
// load it. The package table is marked as walked beforehand; otherwise package.loaded would give
// classes a second place. A place is noted before the check for visited tables, so a class under
// two keys is listed twice and fails. The counts 110, 42, 8 and 22 catch an entry lost from the
// tables: update them when a class or factory is added.
TEST(RegistryTest, EachOfTheSystemsClassesAndFactoriesStandsWhereTheRegistrySaysAndAPreloadRegistersOnce) {
  // A class stands under the last part of its name: UIExtend.GameEventCollector, received by
  // LuaBridge, is found at LuaBridge.GameEventCollector. Requiring it again must give the same
  // table. A factory given only a function passes the arguments on unchanged, so made(1, 2) sees 2
  // of them; given an owner too, it puts the owner first; given a table instead of a function, it
  // raises. A class missing from the tables is accepted only if the first part of its name is in
  // the platform list. The pattern needs one digit at least and also takes exponents such as
  // 1.2e-05.
  EXPECT_THAT(TestApp::Client(kRegistryScript).Run(),
              testing::ContainsRegex(R"(\[Log\] Register lua type cost time: [0-9.e-]*[0-9])"));
}

}  // namespace
}  // namespace parlour
