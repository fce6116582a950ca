-- A message over any screen: Views.Open("dialog", title, text).
local Views = require "ui/views"

local Dialog = { layer = Views.HIGH, onClick = {} }

function Dialog.open(view, title, text)
  view.title.text, view.message.text = title, text
  Tweening.Tweens.Scale(view.panel, Engine.Vector3(0.8, 0.8, 1), 0.2):From():SetEase(Tweening.Ease.OutBack)
end

function Dialog.onClick.Confirm() Views.Close "dialog" end

return Dialog
