-- The start module: the host runs it once the content is up to date.
local json = require "cjson.safe"
local GameModule = require "GameModule"
local ViewUtil = LuaBridge.ViewUtil
local bundles = LuaBridge.AssetBundleManager.instance

-- The host calls these when the scene has loaded and when the window gains or loses focus.
ApplicationEvent = {
  on_level_was_loaded = function(index) end,
  on_app_focus = function(focused) end,
}

local BUNDLE = "ui.bytes"
local MIDDLE, HIGH = 1, 2

-- The open views by the moduleName of their GameModule, and what their buttons do by the buttons' names.
local views, clicks = {}, {}

-- Every load of a bundle counts one use of it, and every release gives one back; at none left the bundle is unloaded.
-- `false` keeps what copies made from it still show.
local function release()
  bundles:UnLoadLoadedAssetBundle(bundles:GetLoadedAssetBundleDic()[BUNDLE], false, false)
end

-- A picture of the bundle, or nil when it has none of that name. Its load is given back at once.
local function picture(name)
  local sprite = ViewUtil.GetSpriteFromeAssetBundle(BUNDLE, name)
  release()
  return sprite
end

-- The view keeps its load of the bundle until it closes.
local function open(template, layer)
  local root = ViewUtil.InitViewObject(BUNDLE, template, layer)
  local module = root:GetComponent(GameModule)
  local view = { root = root }
  module:InitComponent(view)
  -- Its text is drawn at the screen's own resolution.
  view.canvasRoot.scaleFactor = Engine.Screen.width / 750
  views[module.moduleName] = view
  return view
end

local function close(name)
  views[name].root:Destroy()
  views[name] = nil
  release()
end

clicks.hello = {
  Open = function()
    local second = open("Second", HIGH)
    second.card.sprite = picture "card"
  end,
}

clicks.second = {
  Ask = function(view)
    view.answer.text = "…"
    HttpClient.DoRequest("GET", "notice", nil, nil, function(succeeded, text)
      local notice = succeeded and json.decode(text)
      -- The view may have closed while the request was out.
      if Engine.Object.IsAlive(view.answer) then view.answer.text = notice and notice.text or "No answer" end
    end, true)
  end,
  Close = function() close "second" end,
}

UIExtend.GameUIEventDispatcher.onClickFn = function(packageName, moduleName, sender)
  local handler = clicks[moduleName] and clicks[moduleName][sender.name]
  if handler then handler(views[moduleName], sender) end
end

bundles.loadAssetBundleCheckInManifest = true
bundles:Initialize()
ViewUtil.InitTable(BUNDLE, "GameRoot")
release()
local hello = open("Hello", MIDDLE)
hello.greeting.text = "Hello, Parlour"
HttpClient.gameinit.downpanel.UpdateWnd:SetActive(false)
HttpClient.GetAccount()

-- --set check=FOLDER plays the user, saves screenshots in that folder and quits.
local folder = Engine.Application.Setting "check"
if folder then require "check"(views, folder) end
