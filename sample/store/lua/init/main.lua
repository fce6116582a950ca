-- The start module: the host runs it when the content is up to date.
local Api = require "common/api"

ApplicationEvent = {
  on_level_was_loaded = function() end,
  on_app_focus = function() end,
}

-- ./run asks for a screenshot when there is no display.
local function saveScreenshotAndQuit(path)
  local width, height = Engine.Screen.width, Engine.Screen.height
  local picture = require "Engine.Texture2D"(width, height)
  Routine.WaitEndOfFrame()
  picture:ReadPixels(Engine.Rect(0, 0, width, height))
  LuaBridge.FileUtility.SaveFile(path, picture:EncodePng(), false)
  Engine.Application.Quit()
end

Routine.Start(function()
  local panel = HttpClient.gameinit.downpanel
  panel:SetProgress(1, 1)
  local player = Api.SignIn()
  panel.txt_info.text = player and "欢迎，" .. player.name or "登录失败"
  panel.txt_downNum.text = player and "ID " .. player.id or ""
  print(player and "signed in as " .. player.id or "not signed in")

  local screenshot = Engine.Application.Setting "screenshot"
  if screenshot then saveScreenshotAndQuit(screenshot) end
end)
