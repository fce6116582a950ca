-- Opens and closes views, and routes their UI events. See sample/README.md.
local GameModule = require "GameModule"
local Collector = require "UIExtend.GameEventCollector"
local ViewUtil, bundles = LuaBridge.ViewUtil, LuaBridge.AssetBundleManager.instance

local Views = { LOW = 0, MIDDLE = 1, HIGH = 2, HIGHEST = 3 }

local COMMON = "common/views.bytes"
local EVENTS = {
  "onClick", "onPress", "onPressUp", "onBeginDrag", "onDrag", "onEndDrag", "onDrop", "onSelect", "onCancel",
  "onValueChanged", "onEndEdit", "onCustomer",
}

-- The open views, by the names of their screens.
local opened = {}
local atlas

local function bundleOf(name) return ("screens/%s.bytes"):format(name) end

local function release(path)
  bundles:UnLoadLoadedAssetBundle(bundles:GetLoadedAssetBundleDic()[path], false, false)
end

local function route(event)
  return function(_, name, sender, argument)
    local view = opened[name]
    if not view then return end
    local handler = (view.screen[event] or {})[sender.name]
    if handler then
      handler(view, sender, argument)
    elseif event == "onClick" and sender.name == "Back" then
      Views.Close(name)
    end
  end
end

local function addFrame(view, name, title)
  local frame = ViewUtil.InitObject(COMMON, "Frame", view.root)
  release(COMMON)
  frame.transform.siblingIndex = 0
  frame:GetComponent(Collector).moduleName = name
  LuaBridge.ComponentUtil.GetComponentWithSimple(frame, "Title", Engine.UI.Text).text = title
end

-- Loads the manifest and the CRC table, and builds the UI root and the wait overlay.
function Views.Start()
  bundles.loadAssetBundleCheckInManifest = true
  bundles:Initialize()
  bundles.loadAssetBundleNeedCRC = bundles:LoadCRCTable("asset_bundle_crc", "crc")
  atlas = bundles:LoadAssetBundle "common/atlas.bytes"

  ViewUtil.InitTable(COMMON, "GameRoot")
  local overlay = ViewUtil.InitViewObject(COMMON, "Wait", Views.HIGHEST)
  Tweening.Tweens.LocalRotation(overlay.transform:Find "Spinner", Engine.Vector3(0, 0, -360), 1, false)
    :SetEase(Tweening.Ease.Linear)
    :SetLoops(-1)
  overlay:SetActive(false)
  GameInit.obj_block = overlay

  for _, event in ipairs(EVENTS) do UIExtend.GameUIEventDispatcher[event .. "Fn"] = route(event) end
end

-- A sprite of the shared atlas.
function Views.Sprite(name) return atlas:GetAsset(name, false, Engine.Sprite) end

-- Whether the store has that screen.
function Views.Exists(name) return bundles:AssetBundleIsInManifest(bundleOf(name)) end

-- The view table of an open screen.
function Views.Find(name) return opened[name] end

-- Returns the view table. The further arguments go to the screen's `open`.
function Views.Open(name, ...)
  Views.Close(name)
  local screen = require("screens/" .. name)
  local root = ViewUtil.InitViewObject(bundleOf(name), "View", screen.layer or Views.MIDDLE)
  local view = { screen = screen, root = root }
  local module = root:GetComponent(GameModule)
  module:InitComponent(view)
  module:SetLayers()
  view.canvasRoot.scaleFactor = Engine.Screen.width / 750
  if screen.title then addFrame(view, name, screen.title) end
  opened[name] = view
  if screen.open then screen.open(view, ...) end
  return view
end

function Views.Close(name)
  local view = opened[name]
  if not view then return end
  opened[name] = nil
  if view.screen.close then view.screen.close(view) end
  view.root:SetActive(false)
  view.root:Destroy()
  release(bundleOf(name))
end

-- For an answer that may come when its screen has closed.
function Views.Say(label, text)
  if Engine.Object.IsAlive(label) then label.text = text end
end

return Views
