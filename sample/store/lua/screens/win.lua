-- A celebration over the open screen: a skeleton fans out three tiles, and its event sets off a shower of coins.
local Views = require "ui/views"

local Win = { layer = Views.HIGH }

function Win.open(view)
  local fan = view.fan:GetComponent(Skeleton.SkeletonGraphic)
  SkeletonHelp.SetResAnim(fan, Engine.Vector3(0, 60, 0), function() Views.Close "win" end)
  SkeletonHelp.SetAnimEvent(fan, "burst", function() view.coins:Play() end)
end

return Win
