-- Plays the user: opens the second view, asks the server, and saves a screenshot of each step. A step that fails ends
-- the run with the exit status 1, so that whoever started it can tell.
local feed = Engine.InputFeed
local bundles = LuaBridge.AssetBundleManager.instance

local function centreOf(object)
  local corners = object.transform:WorldCorners()
  local camera = object:GetComponentInParent(Engine.Canvas, true).eventCamera
  return Engine.ScreenPoints.FromWorld((corners[0] + corners[2]) / 2, camera)
end

-- Fed input takes effect from the next frame on.
local function tap(object)
  feed.PlaceFinger(0, centreOf(object))
  repeat Routine.WaitEndOfFrame() until feed.isDrained
  feed.LiftFinger(0)
  repeat Routine.WaitEndOfFrame() until feed.isDrained
end

local function shoot(folder, name)
  Routine.WaitEndOfFrame()
  LuaBridge.CustomerUtil.ScreenShot(("%s/%s.png"):format(folder, name))
end

local function uses() return bundles:GetLoadedAssetBundleDic()["ui.bytes"].referencedCount end

local function steps(views, folder)
  Routine.WaitFrames()
  shoot(folder, "hello")
  local before = uses()
  tap(views.hello.root.transform:Find "Open")
  local second = assert(views.second, "the second view did not open")
  tap(second.root.transform:Find "Panel/Ask")
  while second.answer.text == "…" do Routine.WaitFrames() end
  print("the server says: " .. second.answer.text)
  shoot(folder, "second")
  tap(second.root.transform:Find "Panel/Close")
  assert(not views.second, "the second view did not close")
  assert(uses() == before, "the second view kept its bundle")
end

return function(views, folder)
  Routine.Start(function()
    local passed, problem = xpcall(steps, debug.traceback, views, folder)
    if not passed then Logger.Error("the check failed: " .. problem) end
    Engine.Application.Quit(passed and 0 or 1)
  end)
end
