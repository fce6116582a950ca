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
