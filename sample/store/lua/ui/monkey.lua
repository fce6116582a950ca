-- Taps and drags at random on one screen after another, and reloads the scene after each. A reload starts the scripts
-- anew, so the number of the round is kept in the preferences.
local Tour = require "ui/tour"
local preferences = Engine.Preferences

local Monkey = {}

local GESTURES = 25

local function anywhere() return { x = math.random(Engine.Screen.width), y = math.random(Engine.Screen.height) } end

local function residentKiB()
  local file = assert(io.open "/proc/self/status")
  local status = file:read "*a"
  file:close()
  return status:match "VmRSS:%s*(%d+)"
end

function Monkey.Run(lobby, rounds)
  local round = preferences.GetInt("monkeyRound", 0) + 1
  preferences.SetInt("monkeyRound", round < rounds and round or 0)
  print(("round %d: %s KiB"):format(round, residentKiB()))
  math.randomseed(round)

  Routine.WaitFrames(2)
  Tour.Tap(lobby.entries[round % #lobby.entries + 1].card)
  for _ = 1, GESTURES do
    local from, to = anywhere(), anywhere()
    if math.random(3) == 1 then Tour.Drag(from, to.x - from.x, to.y - from.y, 4) else Tour.Tap(from) end
  end
  if round < rounds then LuaBridge.CustomerUtil.ReloadCurScene() else Engine.Application.Quit() end
end

return Monkey
