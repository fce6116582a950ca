-- The card table: cards that are dragged apart, rubbed and squeezed, and the map grid with a path on it.
local Table = { title = "牌桌", onClick = {} }

local HAND = { "spadeA", "heart9", "club8", "diamond7", "spade10" }
local GOLD, SAGE = { r = 0.94, g = 0.83, b = 0.54 }, { r = 0.66, g = 0.8, b = 0.73 }
local GROUND, WALL, GOAL = { r = 0.2, g = 0.55, b = 0.4 }, { r = 0.02, g = 0.13, b = 0.09 }, { r = 0.8, g = 0.25, b = 0.2 }
local DONE = "开牌！轻点上方的标签再来一次"

local MAP = {
  "..........",
  "..........",
  "######.#..",
  ".......#..",
  "..######..",
  "..#.......",
  "..#..####.",
  "..#..#....",
  ".....#.##.",
  ".....#....",
}

local function reveal(count)
  return function(view)
    local panel = view["reveal" .. count]:GetComponentInChildren(ShufflingCard, true)
    -- Gathers the cards of a reveal that was left half way.
    panel.m_callback = nil
    panel:ClosePanel()
    panel:InitShufflingCard({ unpack(HAND, 1, count) }, function() view.caption.text = DONE end)
  end
end

local function rub(view)
  local card = view.rub:GetComponent(CreatCard)
  view.stage:SetActive(true)
  view.rub:SetActive(true)
  card.enabled = true
  if card.m_Material then Tweening.Tweens.Kill(card.m_Material) end
  card:Begin(Engine.Resources.Load("FlipCards/spade10", Engine.Texture), function()
    card.enabled = false
    card:FanPai()
    view.caption.text = DONE
  end, false)
end

local function squeeze(view)
  for _, part in ipairs { view.stage, view.squeeze, view.hand } do part:SetActive(true) end
  view.squeeze:GetComponent("FlipController"):init { "club8", "diamond7", "heart9" }
end

local function buildMap(view)
  PathFind.mapData, PathFind.Row, PathFind.Col = nil, #MAP, #MAP[1]
  PathFind.Origin, PathFind.Angle, PathFind.HalfHigh = { x = -300, y = 0 }, 0.75, 31
  PathFind.Init()
  view.cells = {}
  for _, cell in ipairs(PathFind.mapData.crdList:ToTable()) do
    local object = LuaBridge.ViewUtil.AddChild(view.map, view.cell, ("%d,%d"):format(cell.row, cell.col))
    object.transform.anchoredPosition = { x = cell.posX, y = cell.posY }
    object:SetActive(true)
    cell.Enable = MAP[cell.row + 1]:sub(cell.col + 1, cell.col + 1) == "."
    view.cells[cell] = object:GetComponent(Engine.UI.Image)
  end
end

local function showPath(view, row, column)
  for cell, image in pairs(view.cells) do image.color = cell.Enable and GROUND or WALL end
  local path = PathFind.FindPath(0, 0, row, column)
  for _, cell in ipairs(path and path:ToTable() or {}) do view.cells[cell].color = GOLD end
  view.cells[PathFind.mapData:GetCrd(0, 0)].color = GOAL
  if path then view.cells[PathFind.mapData:GetCrd(row, column)].color = GOAL end
  view.caption.text = path and ("共 %d 步，轻点一格换个终点"):format(#path) or "走不到那里"
end

local function map(view)
  view.map:SetActive(true)
  if not view.cells then buildMap(view) end
  showPath(view, 9, 6)
end

function Table.onClick.Map(view)
  local pointer, nearest, least = Engine.Input.mousePosition, nil, math.huge
  for cell, image in pairs(view.cells) do
    local point = Engine.ScreenPoints.FromWorld(image.transform.position, view.canvasRoot.eventCamera)
    local distance = (point.x - pointer.x) ^ 2 + (point.y - pointer.y) ^ 2
    if distance < least then nearest, least = cell, distance end
  end
  showPath(view, nearest.row, nearest.col)
end

local MODES = {
  { name = "two", title = "两张", start = reveal(2), hint = "把上面的牌拖开" },
  { name = "three", title = "三张", start = reveal(3), hint = "把上面的两张牌拖开" },
  { name = "five", title = "五张", start = reveal(5), hint = "把牌一张一张拖开" },
  { name = "rub", title = "搓牌", start = rub, hint = "从任意一边慢慢搓开" },
  { name = "squeeze", title = "挤牌", start = squeeze, hint = "按住牌的下沿往上推" },
  { name = "map", title = "寻路", start = map, hint = "" },
}

local function label(view, mode) return view.tabs.transform:Find(mode.name):GetComponentInChildren(Engine.UI.Text) end

local function choose(view, chosen)
  for _, part in ipairs { "reveal2", "reveal3", "reveal5", "stage", "rub", "squeeze", "hand", "map" } do
    view[part]:SetActive(false)
  end
  for _, mode in ipairs(MODES) do label(view, mode).color = mode == chosen and GOLD or SAGE end
  view.caption.text = chosen.hint
  chosen.start(view)
end

for _, mode in ipairs(MODES) do
  Table.onClick[mode.name] = function(view) choose(view, mode) end
end

function Table.open(view)
  -- The cards in space have a camera of their own, and must not be scaled with the canvas.
  view.stage.transform:SetParent(nil, false)
  view.squeeze:GetComponent("FlipController").OnFlip:AddListener(function() view.caption.text = DONE end)
  for _, mode in ipairs(MODES) do
    LuaBridge.ViewUtil.AddChild(view.tabs, view.tab, mode.name):SetActive(true)
    label(view, mode).text = mode.title
  end
  choose(view, MODES[4])
end

function Table.close(view) view.stage:Destroy() end

function Table.tour(view, Tour)
  local width, height = Engine.Screen.width, Engine.Screen.height
  local middle = { x = width / 2, y = height / 2 }
  local function pick(name) Tour.Tap(view.tabs.transform:Find(name)) end
  local function awaitDone()
    Tour.Until(function() return view.caption.text == DONE end)
  end

  for name, way in pairs { left = { 0.16, 0 }, right = { -0.19, 0 }, up = { 0, 0.28 }, down = { 0, -0.2 } } do
    Tour.Drag(middle, way[1] * width, way[2] * height, 2, true)
    Tour.Shoot("table_rub_" .. name)
    Tour.Lift()
  end
  Tour.Drag(middle, width / 4, 0, 2)
  Routine.WaitSeconds(0.16)
  Tour.Shoot "table_rub_turning"
  awaitDone()

  pick "squeeze"
  Tour.Drag(middle, 0, 285, 2, true)
  Tour.Shoot "table_squeeze"
  Tour.Lift()
  Tour.Drag(middle, 0, 310, 2)
  Routine.WaitSeconds(0.5)
  Tour.Shoot "table_squeeze_flipping"
  awaitDone()
  Tour.Shoot "table_squeeze_done"

  for name, count in pairs { two = 2, three = 3, five = 5 } do
    pick(name)
    Routine.WaitSeconds(1.3)
    local panel = view["reveal" .. count]:GetComponentInChildren(ShufflingCard)
    for index = count - 1, 1, -1 do
      local leftEdge = Tour.PointOf(panel.SFCards[index]) - Engine.Vector2(width * 0.19, 0)
      Tour.Drag({ x = leftEdge.x, y = leftEdge.y }, (index * 0.065 + 0.02) * width, -index * 12, 5, index == 1)
    end
    Tour.Shoot("table_" .. name)
    Tour.Lift()
    assert(panel.IsFinish)
    if count == 5 then
      Routine.WaitSeconds(0.4)
      Tour.Shoot "table_five_fanned"
    end
  end

  pick "map"
  Tour.Tap(view.map.transform:Find "7,4")
  Tour.Shoot "table_map"
end

return Table
