-- Every kind of list: a carousel, a loop of tiles, wrapped days, a grid of 100,000 rooms, and notes of uneven height.
local Views = require "ui/views"
local SimpleScrollView = require "SimpleScrollView"

local Lists = { title = "房间" }

local ROOM_COUNT = 100000
local SUITS = { "wan", "tong", "tiao" }
local GAMES = { "血战到底", "红中麻将", "推倒胡", "二人雀神" }
local NOTES = {
  "点一个房间，看看它的详情。",
  "房间列表有十万行，却只用十二个格子：滚出视野的格子会绕到另一头，换上新的房间再出现。",
  "上面的麻将牌和日期也可以左右拖动。",
}

local function tileOf(number) return Views.Sprite(("tile_%s%d"):format(SUITS[math.floor(number / 9) % 3 + 1], number % 9 + 1)) end

local function part(cell, name, class) return cell.transform:Find(name):GetComponent(class) end

local function count(total)
  local numbers = {}
  for i = 1, total do numbers[i] = i - 1 end
  return numbers
end

local function summaryOf(room) return ("%s · %d/4 人"):format(GAMES[room % 4 + 1], room % 7 % 4 + 1) end

local function fillRooms(view)
  local grid = view.rooms
  function grid.OnItemDataChange(cell)
    part(cell, "Tile", Engine.UI.Image).sprite = tileOf(cell.data)
    part(cell, "Number", Engine.UI.Text).text = "房号 " .. 100000 + cell.data
    part(cell, "Seats", Engine.UI.Text).text = summaryOf(cell.data)
  end
  function grid.OnItemSelectChange(cell)
    cell:GetComponent(Engine.UI.Image).sprite = Views.Sprite(cell.selected and "button_red" or "card")
  end
  function grid.OnItemClick(cell)
    view.details.text = ("房号 %d　%s　底分 %d"):format(100000 + cell.data, summaryOf(cell.data), cell.data % 5 * 10 + 10)
  end
  grid:CalculateRows()
  grid:SetData(count(ROOM_COUNT))
end

function Lists.open(view)
  fillRooms(view)

  local wall = view.wall:GetComponent(LuaBridge.LoopScrollView)
  wall.OnDataChange:AddListener(function(node) node:GetComponent(Engine.UI.Image).sprite = tileOf(node.data) end)
  wall:SetData(count(108))

  local days = view.days:GetComponent(UIWrapContent)
  function days.updateChildrenCallback(index, day) part(day, "Label", Engine.UI.Text).text = ("第 %d 天"):format(index + 1) end
  days:SetAmount(30)

  local notes = view.notes:GetComponent(SimpleScrollView)
  function notes.OnItemDataChange(item) item:GetComponent(Engine.UI.Text).text = item.data end
  notes:SetData(NOTES)
end

function Lists.tour(view, Tour)
  local grid, pages = view.rooms, view.banner:GetComponent(ScrollViewPage)
  Tour.Until(function() return not grid.tween.isTweening end)
  Tour.Drag(view.banner, -200, 0, 4)
  assert(pages.currentPage > 1)
  Tour.Drag(view.wall, -300, 0)
  Tour.Drag(view.days.transform.parent, -300, 0)

  grid:MoveIndex(ROOM_COUNT - 20)
  Routine.WaitFrames(2)
  Tour.Tap(grid.content.transform:Find("item" .. ROOM_COUNT - 17))
  Routine.WaitSeconds(0.5)
  assert(grid.itemPanel.index == ROOM_COUNT - 17 and grid.selectList[0] == ROOM_COUNT - 17)
  Tour.Shoot "lists_panel"
end

return Lists
