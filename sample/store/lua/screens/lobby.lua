local Api = require "common/api"
local Views = require "ui/views"
local menu = require "screens/menu"
local ComponentCache = require "ComponentCache"

local Lobby = { layer = Views.LOW, onClick = {} }

for _, entry in ipairs(menu) do
  Lobby.onClick[entry.name] = function() Views.Open(entry.name) end
end

local function addCard(view, entry)
  local card, parts = LuaBridge.ViewUtil.AddChild(view.menu, view.card, entry.name), {}
  card:GetComponent(ComponentCache):SetCacheToLua(parts)
  parts.icon.sprite, parts.title.text, parts.note.text = Views.Sprite(entry.icon), entry.title, entry.note
  card:SetActive(true)
  return card
end

function Lobby.open(view, player)
  view.playerName.text, view.playerId.text, view.coins.text = player.name, "ID " .. player.id, tostring(player.coins)
  view.entries = {}
  for _, entry in ipairs(menu) do
    if Views.Exists(entry.name) then table.insert(view.entries, { name = entry.name, card = addCard(view, entry) }) end
  end
end

function Lobby.onClick.Notice()
  Routine.Start(function()
    local notice = Api.Ask("notice", nil, true) or { title = "提示", text = "网络不给力，请稍后再试。" }
    Views.Open("dialog", notice.title, notice.text)
  end)
end

function Lobby.tour(view, Tour)
  Tour.Tap(view.notice)
  Tour.Until(function() return GameInit.obj_block.active or Views.Find "dialog" end)
  Tour.Shoot "wait"
  local dialog = Tour.Until(function() return not GameInit.obj_block.active and Views.Find "dialog" end)
  Routine.WaitSeconds(0.3)
  Tour.Shoot "dialog"
  Tour.Tap(dialog.confirm)
  assert(not Views.Find "dialog")
end

return Lobby
