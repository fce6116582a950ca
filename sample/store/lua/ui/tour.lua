-- Plays the user through every screen, and takes screenshots. Its functions wait, so they are called from a routine.
-- A place is an object or a component on a canvas, which stands for its middle, or a screen point {x = , y = }.
local Views = require "ui/views"
local feed = Engine.InputFeed

local Tour = {}

local PATIENCE_SECONDS = 30
local folder

local function awaitInput()
  repeat Routine.WaitEndOfFrame() until feed.isDrained
end

function Tour.PointOf(place)
  if type(place) == "table" then return Engine.Vector2(place.x, place.y) end
  local corners = place.transform:WorldCorners()
  local camera = place:GetComponentInParent(Engine.Canvas, true).eventCamera
  return Engine.ScreenPoints.FromWorld((corners[0] + corners[2]) / 2, camera)
end

-- Moves a finger by (x, y) pixels, a step a frame. With `hold` it stays down, until Lift.
function Tour.Drag(place, x, y, frames, hold)
  local from, count = Tour.PointOf(place), frames or 10
  for step = 0, count do
    feed.PlaceFinger(0, from + Engine.Vector2(x, y) * (step / count))
    awaitInput()
  end
  if not hold then Tour.Lift() end
end

function Tour.Lift()
  feed.LiftFinger(0)
  awaitInput()
end

function Tour.Tap(place)
  feed.PlaceFinger(0, Tour.PointOf(place))
  Tour.Lift()
end

function Tour.Type(text)
  feed.TypeText(text)
  awaitInput()
end

-- Waits until condition() gives something, and returns that.
function Tour.Until(condition)
  local deadline = os.time() + PATIENCE_SECONDS
  while true do
    local result = condition()
    if result then return result end
    if os.time() > deadline then error("the tour waited in vain", 2) end
    Routine.WaitFrames()
  end
end

function Tour.Shoot(name)
  Routine.WaitEndOfFrame()
  LuaBridge.CustomerUtil.ScreenShot(("%s/%s.png"):format(folder, name))
end

local function visit(name, view)
  Routine.WaitSeconds(0.2)
  Tour.Shoot(name)
  if view.screen.tour then view.screen.tour(view, Tour) end
end

local function visitAll(lobby)
  visit("lobby", lobby)
  for _, entry in ipairs(lobby.entries) do
    Tour.Tap(entry.card)
    local view = assert(Views.Find(entry.name), entry.name .. " did not open")
    visit(entry.name, view)
    Tour.Tap(view.root.transform:Find "Frame/Bar/Back")
    assert(not Views.Find(entry.name), entry.name .. " did not close")
  end
  print "the tour is complete"
end

-- Returns when the tour has ended, well or badly. The folder must exist.
function Tour.Run(lobby, screenshotFolder)
  folder = screenshotFolder
  Routine.Wait(Routine.Start(visitAll, lobby))
end

return Tour
