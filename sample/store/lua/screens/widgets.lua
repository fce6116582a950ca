-- Chat lines with emoji, and the small widgets.
local Views = require "ui/views"

local Widgets = { title = "聊天", onClick = {} }

local REPLIES = { "红包来了🧧💰", "手气真旺🔥🍀", "又点炮了😭" }

function Widgets.open(view)
  local camera = view.canvasRoot.eventCamera
  view.picture:GetComponent(UiPinchZoom).camera = camera

  local foil = view.foil:GetComponent(EraseHandler)
  foil.mainCamera = camera
  foil.eraseDoingEvent = function(share) view.share.text = ("已刮开 %.0f%%"):format(share * 100) end
  foil.eraseFinishEvent = function() view.share.text = "恭喜中奖" end

  view.link:GetComponent(MultipleLinkButton).ClickEvent = function()
    Views.Open("dialog", "牌桌礼仪", "落牌无悔，观牌不语。")
  end
  view.replies = 0
end

function Widgets.onClick.Reply(view)
  view.reply.text = REPLIES[view.replies % #REPLIES + 1]
  view.replies = view.replies + 1
end

function Widgets.tour(view, Tour)
  Tour.Tap(view.root.transform:Find "Chat/Reply")
  assert(view.reply.text == REPLIES[1])
  Tour.Tap(view.music)
  assert(view.music.isOn)

  Tour.Drag(view.foil, 70, 20)
  assert(view.share.text:find "%%")

  local feed, middle = Engine.InputFeed, Tour.PointOf(view.picture)
  for half = 40, 80, 10 do
    feed.PlaceFinger(0, middle - Engine.Vector2(half, 0))
    feed.PlaceFinger(1, middle + Engine.Vector2(half, 0))
    Routine.WaitFrames(2)
  end
  feed.LiftFinger(1)
  Tour.Lift()
  assert(view.picture.transform.localScale.x > 1.5)

  Tour.Until(function() return view.score.text == "l8888" end)
  Tour.Shoot "widgets_played"
end

return Widgets
