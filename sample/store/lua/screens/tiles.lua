-- Shows the tiles of the shared atlas, and names the one that is tapped.
local Views = require "ui/views"

local Tiles = { title = "牌面", onClick = {} }

local NUMBERS = { "一", "二", "三", "四", "五", "六", "七", "八", "九" }
local HONOURS = { "东风", "南风", "西风", "北风", "红中", "发财", "白板" }

-- Each is { the sprite's name, the tile's }.
local tiles = {}
for _, suit in ipairs { { "wan", "万" }, { "tong", "筒" }, { "tiao", "条" } } do
  for rank, number in ipairs(NUMBERS) do table.insert(tiles, { "tile_" .. suit[1] .. rank, number .. suit[2] }) end
end
for rank, name in ipairs(HONOURS) do table.insert(tiles, { "tile_zi" .. rank, name }) end

local function show(view, tile)
  view.preview.sprite, view.caption.text = Views.Sprite(tile[1]), tile[2]
end

for _, tile in ipairs(tiles) do
  Tiles.onClick[tile[1]] = function(view)
    show(view, tile)
    if tile[2] == "发财" then Views.Open "win" end
  end
end

function Tiles.open(view)
  for _, tile in ipairs(tiles) do
    local button = LuaBridge.ViewUtil.AddChild(view.grid, view.tile, tile[1])
    button:GetComponent(Engine.UI.Image).sprite = Views.Sprite(tile[1])
    button:SetActive(true)
  end
  show(view, tiles[1])
end

function Tiles.tour(view, Tour)
  Tour.Tap(view.grid.transform:Find "tile_zi6")
  assert(view.caption.text == "发财")
  Routine.WaitSeconds(0.7)
  Tour.Shoot "win"
  Tour.Until(function() return not Views.Find "win" end)
end

return Tiles
