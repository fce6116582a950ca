-- Script routines: functions that can wait. The host drives each as a frame routine, and is told what it waits for by
-- what it yields: a number of seconds, something resumable, "frame" or "end of frame".
local startDriver = ...

local create, resume, status, yield = coroutine.create, coroutine.resume, coroutine.status, coroutine.yield

Routine = {}

-- Runs body(...) up to its first wait. The result has Stop() and isRunning, and can be waited for.
function Routine.Start(body, ...)
  local thread, arguments = create(body), { n = select("#", ...), ... }
  return startDriver(function()
    local count = arguments.n
    arguments.n = 0
    local succeeded, wait = resume(thread, unpack(arguments, 1, count))
    if not succeeded then error(debug.traceback(thread, tostring(wait)), 0) end
    if status(thread) ~= "dead" then return wait or "frame" end
  end)
end

function Routine.WaitFrames(count)
  for _ = 1, count or 1 do yield "frame" end
end

function Routine.WaitEndOfFrame() yield "end of frame" end

function Routine.WaitSeconds(seconds)
  if type(seconds) ~= "number" then error("Routine.WaitSeconds: expected number, got " .. type(seconds), 2) end
  yield(seconds)
end

-- For a request, a load or another routine; returns it.
function Routine.Wait(work)
  if type(work) ~= "userdata" then error("Routine.Wait: cannot wait for " .. type(work), 2) end
  yield(work)
  return work
end
