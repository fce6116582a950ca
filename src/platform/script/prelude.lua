-- The Lua half of the binding layer. It runs first in every state, and returns what the host calls on.
local resolveMember, resolveOperator, refreshClass, toText, releaseUserdata = ...

local ffi = require "ffi"
local error, pairs, rawget, rawset, select, setmetatable, tostring, type =
    error, pairs, rawget, rawset, select, setmetatable, tostring, type
local loadAnyChunk = load
local concat = table.concat
local globals, package = _G, package

local prelude = {
  -- The one userdata of each host object that a script still holds.
  userdata = setmetatable({}, { __mode = "v" }),
  int64 = ffi.typeof "int64_t",
  uint64 = ffi.typeof "uint64_t",
}

function prelude.isSignedInteger(value)
  if ffi.istype(prelude.int64, value) then return true end
  if ffi.istype(prelude.uint64, value) then return false end
end

-- Classes ------------------------------------------------------------------------------------------------------------

-- Numbered as the host's enumeration Operator.
local GET, SET, LENGTH, CALL, NEGATE = 0, 1, 2, 3, 8
local BINARY = { __add = 4, __sub = 5, __mul = 6, __div = 7, __eq = 9 }

local classes = {}

-- Returns the table of a class and the metatable of its instances. A member is fetched from the host on first use.
function prelude.newClass(name)
  local class, instances = {}, { __metatable = name, __tostring = toText, __gc = releaseUserdata }
  local methods, getters, setters, statics, operators = {}, {}, {}, {}, {}
  classes[class] = true

  local function learn(key)
    if methods[key] or getters[key] or type(key) ~= "string" then return false end
    local kind, member, setter = resolveMember(class, key)
    if kind == "field" then
      getters[key], setters[key] = member, setter
    elseif kind == "static" then
      statics[key] = true
      getters[key] = function() return member() end
      setters[key] = setter and function(_, value) return setter(value) end
    elseif kind then
      methods[key] = member
    end
    return kind ~= nil
  end

  local function operator(which)
    if operators[which] == nil then operators[which] = resolveOperator(class, which) or false end
    return operators[which]
  end

  local function refuse(key)
    if getters[key] or methods[key] then error(("%s.%s cannot be written"):format(name, key), 2) end
    error(("%s has no member \"%s\""):format(name, tostring(key)), 2)
  end

  local function index(object, key)
    local method = methods[key]
    if method then return method end
    local get = getters[key]
    if get then return get(object) end

    if learn(key) then return index(object, key) end
    if operator(GET) then return operators[GET](object, key) end
    if refreshClass(object) then return object[key] end
    return refuse(key)
  end

  local function newindex(object, key, value)
    local set = setters[key]
    if set then return set(object, value) end

    if learn(key) then return newindex(object, key, value) end
    if operator(SET) then return operators[SET](object, key, value) end
    if not refreshClass(object) then return refuse(key) end
    object[key] = value
  end

  local function apply(which, symbol, ...)
    if not operator(which) then error(("%s has no operator %s"):format(name, symbol), 2) end
    return operators[which](...)
  end

  instances.__index, instances.__newindex = index, newindex
  function instances.__len(object) return apply(LENGTH, "#", object) end
  function instances.__unm(object) return apply(NEGATE, "-", object) end
  function instances.__call(...) return apply(CALL, "()", ...) end
  for event, which in pairs(BINARY) do
    instances[event] = function(a, b)
      if event == "__eq" and not operator(which) then return false end
      return apply(which, event:sub(3), a, b)
    end
  end

  local ofClass = { __metatable = name }
  function ofClass.__index(_, key)
    if statics[key] then return getters[key]() end
    if methods[key] then return methods[key] end
    if learn(key) then return class[key] end
    if getters[key] then error(("%s.%s belongs to an instance"):format(name, key), 2) end
    return refuse(key)
  end
  function ofClass.__newindex(_, key, value)
    learn(key)
    if statics[key] and setters[key] then return setters[key](nil, value) end
    return refuse(key)
  end
  function ofClass.__call(_, ...)
    learn "()"
    if not methods["()"] then error(name .. " has no constructor", 2) end
    return methods["()"](...)
  end
  function ofClass.__tostring() return name end

  return setmetatable(class, ofClass), instances
end

-- Modules ------------------------------------------------------------------------------------------------------------

-- The module of a nested type is the table of its enclosing class, hence the raw accesses.
function prelude.addModule(path)
  local module = globals
  for name in path:gmatch "[^.]+" do
    if not rawget(module, name) then rawset(module, name, {}) end
    module = rawget(module, name)
  end
  return module
end

function prelude.addClass(path, name, class)
  local module = prelude.addModule(path)
  local nested = rawget(module, name)
  if type(nested) == "table" and not classes[nested] then
    for key, member in pairs(nested) do rawset(class, key, member) end
  end
  rawset(module, name, class)
  return class
end

function prelude.addPreloadedClass(path, name, key, getClass)
  package.preload[key] = function() return prelude.addClass(path, name, getClass()) end
end

function prelude.addLoadedModule(name, module)
  package.loaded[name] = module
  if not name:find(".", 1, true) then rawset(globals, name, module) end
end

-- Binding a function to a table twice gives one callback, so that a listener can be removed as it was added.
local bound = setmetatable({}, { __mode = "k" })

local function bind(callback, owner)
  bound[callback] = bound[callback] or setmetatable({}, { __mode = "kv" })
  local method = bound[callback][owner] or function(...) return callback(owner, ...) end
  bound[callback][owner] = method
  return method
end

function prelude.addCallbackFactory(path, name)
  rawset(prelude.addModule(path), name, function(callback, owner)
    if type(callback) ~= "function" then error(("%s: expected function, got %s"):format(name, type(callback)), 2) end
    return owner == nil and callback or bind(callback, owner)
  end)
end

function prelude.findGlobal(path)
  local value = globals
  for name in path:gmatch "[^.]+" do
    if type(value) ~= "table" then return nil end
    -- A script may have made reading an undefined global an error.
    if value == globals then value = rawget(value, name) else value = value[name] end
  end
  return value
end

-- Files and the log --------------------------------------------------------------------------------------------------

-- Only source text is compiled: bytecode is not checked as it loads, and a made-up chunk could reach past the host.
local function load(chunk, name, _, environment) return loadAnyChunk(chunk, name, "t", environment) end

local function chunkOrError(chunk, message) return chunk or error(message, 0) end

function prelude.runText(source, name, ...) return chunkOrError(load(source, "=" .. name))(...) end

function prelude.connect(readFile, findFileError, log)
  local function compile(path)
    local source = readFile(path)
    if not source then return nil, ("cannot open %s:%s"):format(path, findFileError(path)) end
    return load(source, "@" .. path .. (path:find "%.lua$" and "" or ".lua"))
  end

  local function search(name)
    local stem, extension = name:match "^(.*)(%.lua)$"
    local path = (stem or name):gsub("%.", "/") .. (extension or "")
    local source = readFile(path)
    if not source then return findFileError(path) end
    return chunkOrError(load(source, "@" .. path .. (extension and "" or ".lua")))
  end

  package.loaders = { package.loaders[1], search }
  package.searchers = package.searchers and package.loaders
  globals.loadfile = compile
  function prelude.runFile(path) return chunkOrError(compile(path))() end
  globals.dofile = prelude.runFile

  function globals.print(...)
    local texts = { ... }
    for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
    log(concat(texts, "\t"))
  end
end

-- Scripts come from the update store. What would let one reach past the host, into its memory, its native code or
-- the shell, is taken away: the debug library's writers and readers of upvalues, locals, metatables and the registry,
-- the foreign function interface, native libraries, commands and bytecode. A traceback and a frame's description stay.
do
  local debug = globals.debug
  globals.debug = { traceback = debug.traceback, getinfo = debug.getinfo }
  package.loaded.debug = globals.debug
  package.loaded.ffi, package.preload.ffi = nil, nil
  package.loadlib = nil
  globals.os.execute, globals.io.popen = nil, nil
  globals.load = load
  function globals.loadstring(text, name) return load(text, name) end
end

return prelude
