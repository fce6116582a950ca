-- The outside services: a voice message through the object store, a rewarded ad, the verification and a web page.
local Api = require "common/api"
local json = require "cjson.safe"
local say = require("ui/views").Say
require "WebViewEx"

local Services = { title = "服务", onClick = {} }

local RATE, SECONDS, KEY_ID = 16000, 2, "greeting"
local PAGE_INSET = 16
local AD_RESULTS = { [0] = "广告加载失败", "已获得奖励", "广告已关闭" }
local VERIFIED = 500

local Wav, voices = LuaBridge.WavUtility, LuaBridge.CardVoiceMng.instance

local function chime()
  return Engine.SoundClip.Create("chime", RATE, 1, RATE, false, function(samples)
    for i = 0, RATE - 1 do samples[i] = math.sin(2 * math.pi * 880 * i / RATE) * math.exp(-5 * i / RATE) / 2 end
  end)
end

-- Runs `transfer` once the game API has handed out the storage settings.
local function withStorage(view, transfer)
  Routine.Start(function()
    local settings = Api.Ask "storage"
    if not settings then return say(view.voiceStatus, "网络不给力") end
    voices:Init(json.encode(settings))
    transfer()
  end)
end

function Services.onClick.Record(view)
  local clip = Engine.Microphone.Start(nil, false, SECONDS, RATE)
  if not clip then return say(view.voiceStatus, "没有麦克风") end
  say(view.voiceStatus, "正在录音…")
  Routine.Start(function()
    while Engine.Microphone.isRecording do Routine.WaitFrames() end
    view.recording = clip
    say(view.voiceStatus, "录音完毕")
  end)
end

function Services.onClick.Send(view)
  local file = assert(io.open(Engine.Application.persistentDataPath .. "/voice.3gp", "wb"))
  file:write(tostring(Wav.CustomFromClip(view.recording or chime(), 1, 1)))
  file:close()
  voices.UploadCallback = function(key) say(view.voiceStatus, key == "" and "发送失败" or "已发送") end
  withStorage(view, function() voices:UploadVoice(KEY_ID) end)
end

function Services.onClick.Fetch(view)
  voices.DownloadCallback = function(path)
    if path == "" or not Engine.Object.IsAlive(view.speaker) then return say(view.voiceStatus, "没有可收听的消息") end
    say(view.voiceStatus, "正在播放…")
    LuaBridge.AudioPlayUtil.Create(view.speaker, Wav.CustomToClip(path, RATE), 0)
        :Subscribe(function() say(view.voiceStatus, "播放完毕") end)
        :Play()
  end
  withStorage(view, function() voices:DownloadVoice(KEY_ID .. ".3gp") end)
end

function Services.onClick.Watch(view)
  local best = 2
  RewardedVideoAdMgr.GetInstance():showVideo("sample-reward", function(result)
    -- The close follows the reward, and must not take its place.
    best = math.min(best, result)
    say(view.adStatus, AD_RESULTS[best])
  end)
end

function Services.onClick.Verify(view)
  VerifiedMgr.SendVerfied(function(code)
    VerifiedMgr.CheckAgeArea(function(age)
      say(view.verificationStatus, code == VERIFIED and ("已认证，%d 岁以上"):format(age) or "未通过：" .. code)
    end)
  end, "sample-player")
end

local function addPage(view)
  local page = view.sheet:AddComponent(WebViewEx)
  page:Init(true)
  local corners, camera = view.sheet.transform:WorldCorners(), view.sheet:GetComponentInParent(Engine.Canvas).eventCamera
  local upperLeft = Engine.ScreenPoints.FromWorld(corners[1], camera)
  local size = Engine.ScreenPoints.FromWorld(corners[3], camera) - upperLeft
  page.webView.frame = Engine.Rect(upperLeft.x + PAGE_INSET, Engine.Screen.height - upperLeft.y + PAGE_INSET,
    size.x - 2 * PAGE_INSET, -size.y - 2 * PAGE_INSET)
  page.onLoadComplete = function() page:Show(true, Browser.Edge.None, 0.2, function() say(view.pageStatus, "页面已打开") end) end
  page.onReceivedMessage = function(text)
    say(view.pageStatus, ("网页送来 %d 金币"):format(text:match "coins=(%d+)" or 0))
    page:AddJavaScript "greeting.textContent = '游戏已收到'"
  end
  return page
end

function Services.onClick.Open(view)
  view.page = view.page or addPage(view)
  local address = ("file://%s/pages/event.html"):format(Engine.Application.persistentDataPath)
  local started, reason = pcall(view.page.Load, view.page, address)
  say(view.pageStatus, started and "正在加载…" or "浏览器无法启动")
  if not started then print(reason) end
end

function Services.close() Engine.Microphone.Stop() end

function Services.tour(view, Tour)
  local function tap(path) Tour.Tap(Tour.Until(function() return Engine.SceneObject.Find(path) end)) end
  local function await(label, text) Tour.Until(function() return label.text == text end) end

  tap "Voice/Send"
  await(view.voiceStatus, "已发送")
  tap "Voice/Fetch"
  await(view.voiceStatus, "播放完毕")

  tap "Ad/Watch"
  await(view.adStatus, "已获得奖励")
  Tour.Shoot "services_ad"
  tap "Test ad/Close"

  tap "Verification/Verify"
  Tour.Shoot "services_verification"
  tap "Test verification/Adult"
  await(view.verificationStatus, "已认证，18 岁以上")

  tap "Page/Open"
  if view.pageStatus.text == "浏览器无法启动" then return end
  await(view.pageStatus, "页面已打开")
  Tour.Tap(view.sheet)
  await(view.pageStatus, "网页送来 88 金币")
  Routine.WaitSeconds(1)
  Tour.Shoot "services_page"
end

return Services
