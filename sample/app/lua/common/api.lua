-- The game API as routines see it. This module is packaged with the app; a downloaded common/api.lua would replace it.
local json = require "cjson.safe"

local Api = {}

-- Sends a request and waits for its answer, which is nil after a failure. A blocking one shows the wait overlay.
function Api.Ask(code, body, blocking)
  local answered, answer = false, nil
  HttpClient.DoRequest(body and "PUT" or "GET", code, nil, body and json.encode(body), function(succeeded, text)
    answered, answer = true, succeeded and json.decode(text) or nil
  end, blocking == true)
  while not answered do Routine.WaitFrames() end
  return answer
end

-- Signs in with the device account, and returns the player.
function Api.SignIn()
  local player = HttpClient.GetAccount() and Api.Ask "login" or nil
  if player then HttpClient.Session = player.session end
  return player
end

return Api
