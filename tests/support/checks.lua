-- The checks that test scripts use.

local function show(value) return type(value) == "string" and ("%q"):format(value) or tostring(value) end

local function same(a, b)
  if a == b then return true end
  if type(a) ~= "table" or type(b) ~= "table" then return false end
  for key, value in pairs(a) do
    if not same(value, rawget(b, key)) then return false end
  end
  for key in pairs(b) do
    if rawget(a, key) == nil then return false end
  end
  return true
end

local function listed(value)
  if type(value) ~= "table" or getmetatable(value) then return show(value) end
  local entries = {}
  for key, each in pairs(value) do entries[#entries + 1] = tostring(key) .. " = " .. listed(each) end
  return "{" .. table.concat(entries, ", ") .. "}"
end

-- Tables are compared by their content.
function equal(actual, expected)
  if not same(actual, expected) then error(("expected %s, got %s"):format(listed(expected), listed(actual)), 2) end
end

-- For numbers, and for the parts that `expected` names of a vector or the like.
function near(actual, expected, tolerance)
  for key, part in pairs(type(expected) == "table" and expected or { expected }) do
    local got = type(expected) == "table" and actual[key] or actual
    if not (math.abs(got - part) <= (tolerance or 1e-3)) then
      error(("expected about %s, got %s"):format(listed(expected), listed(actual)), 2)
    end
  end
end

-- body(...) must raise an error that holds `text`.
function raises(text, body, ...)
  local succeeded, message = pcall(body, ...)
  if succeeded then error(("expected an error with %s"):format(show(text)), 2) end
  if not tostring(message):find(text, 1, true) then error(("expected %s in %s"):format(show(text), show(message)), 2) end
end

-- Each source of `cases`, run as a chunk, must raise an error that holds its text.
function eachRaises(cases)
  for source, text in pairs(cases) do raises(text, assert(loadstring(source))) end
end

-- Playing the user, from inside a routine. Each returns when the frame that saw the last of its input has ended.
-- A place is a screen point, or an object or component on a canvas, which stands for the middle of its rectangle.

function pointOf(place)
  if type(place) == "table" then return Engine.Vector2(place.x or place[1], place.y or place[2]) end
  local corners = place.transform:WorldCorners()
  local canvas = place:GetComponentInParent(Engine.Canvas, true)
  return Engine.ScreenPoints.FromWorld((corners[0] + corners[2]) / 2, canvas and canvas.eventCamera)
end

function awaitInput()
  repeat Routine.WaitEndOfFrame() until Engine.InputFeed.isDrained
end

function tap(place)
  Engine.InputFeed.PlaceFinger(0, pointOf(place))
  Engine.InputFeed.LiftFinger(0)
  awaitInput()
end

-- Moves a finger by `offset` in even steps, one a frame. With `hold` it stays down, until lift().
function drag(place, offset, frames, hold)
  local from, count = pointOf(place), frames or 10
  for step = 0, count do
    Engine.InputFeed.PlaceFinger(0, from + pointOf(offset) * (step / count))
    awaitInput()
  end
  if not hold then lift() end
end

function lift()
  Engine.InputFeed.LiftFinger(0)
  awaitInput()
end

-- Presses the keys of those names in order, and lets them all go: press("LeftControl", "A").
function press(...)
  for _, name in ipairs { ... } do Engine.InputFeed.PressKey(Engine.KeyCode[name]) end
  for _, name in ipairs { ... } do Engine.InputFeed.ReleaseKey(Engine.KeyCode[name]) end
  awaitInput()
end

function typeText(text)
  Engine.InputFeed.TypeText(text)
  awaitInput()
end

-- The transform at that path below the object named "Canvas", or the component of a class beside it.
function find(path, class)
  local found = Engine.SceneObject.Find("Canvas").transform:Find(path) or error("there is no " .. path, 2)
  return found:GetComponent(class or Engine.Transform)
end
