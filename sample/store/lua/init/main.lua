-- The start module: the host runs it when the content is up to date.
local Api = require "common/api"
local Monkey = require "ui/monkey"
local Tour = require "ui/tour"
local Views = require "ui/views"

-- Left out, each would be warned of at every start.
ApplicationEvent = {
  on_level_was_loaded = function() end,
  on_app_focus = function() end,
}

-- Emoji text asks the scripts first how to read an emoji. An empty text keeps the host's own rules; with no hook at
-- all it warns "toUnicode call failure" for every one.
LuaBridge.CustomerUtil.emojiEventCallback = function(event) return event == "toUnicode" and "" or nil end

Routine.Start(function()
  local panel = HttpClient.gameinit.downpanel
  panel:SetProgress(1, 1)
  local player = Api.SignIn()
  print(player and "signed in as " .. player.id or "not signed in")
  if not player then
    panel.txt_info.text = "登录失败"
    return
  end

  Views.Start()
  local lobby = Views.Open("lobby", player)
  panel.UpdateWnd:SetActive(false)

  local rounds = tonumber(Engine.Application.Setting "monkey")
  if rounds then return Monkey.Run(lobby, rounds) end

  -- ./run asks for a screenshot when there is no display.
  local screenshot, tour = Engine.Application.Setting "screenshot", Engine.Application.Setting "tour"
  if screenshot then LuaBridge.CustomerUtil.ScreenShot(screenshot) end
  if tour then Tour.Run(lobby, tour) end
  if screenshot or tour then Engine.Application.Quit() end
end)
