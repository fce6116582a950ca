-- Files: a download with its digest, a saved game that is zipped and brought back, and a QR code.
local json = require "cjson.safe"
local say = require("ui/views").Say

local Files = { title = "文件", onClick = {} }

local File = LuaBridge.FileUtility
local FOLDER = Engine.Application.persistentDataPath .. "/files/"
local SAVES, ARCHIVE, RESTORED = FOLDER .. "saves", FOLDER .. "saves.zip", FOLDER .. "restored"
local ZIP_LEVEL, CODE_SIZE = 6, 250

local function savedRound(folder)
  local path = folder .. "/game.json"
  local game = File.Exists(path) and json.decode(File.ReadAllText(path))
  return game and game.round or 0
end

function Files.onClick.Fetch(view)
  local path = FOLDER .. "version.txt"
  File.DownloadFile(Uploader.UpLoader.RemoteUrl .. "/version.txt", path, function(result)
    if result ~= "download sucess" then return say(view.downloadStatus, "下载失败") end
    say(view.downloadStatus, ("已下载 %d 字节"):format(File.GetFilesSize(path)))
    say(view.digest, "MD5\n" .. LuaBridge.SecurityUtil.GetMd5HashFromFile(path))
  end, function(progress) say(view.downloadStatus, ("%d%%"):format(progress * 100)) end)
end

function Files.onClick.Save(view)
  local round = savedRound(SAVES) + 1
  local saved = File.SaveFile(SAVES .. "/game.json", json.encode { round = round })
  say(view.saveStatus, saved and ("已存到第 %d 局"):format(round) or "存档失败")
end

function Files.onClick.Pack(view)
  if not File.DirectoryExists(SAVES) then return say(view.saveStatus, "请先存档") end
  File.CompressDirAsync(SAVES, ZIP_LEVEL, ARCHIVE, false, function(result)
    say(view.saveStatus, result == 0 and ("已压缩为 %d 字节"):format(File.GetFilesSize(ARCHIVE)) or "压缩失败")
  end)
end

function Files.onClick.Restore(view)
  if not File.Exists(ARCHIVE) then return say(view.saveStatus, "请先压缩") end
  File.Decompress7ZipAsync(ARCHIVE, RESTORED, false, false, function(result)
    local restored = result == 0 and File.Copy(RESTORED .. "/game.json", SAVES .. "/game.json")
    say(view.saveStatus, restored and ("已还原到第 %d 局"):format(savedRound(SAVES)) or "还原失败")
  end)
end

function Files.open(view)
  view.code.sprite = HelpFun.GetQRCodeForUrl("parlour://join?room=888888", CODE_SIZE, CODE_SIZE)
end

function Files.tour(view, Tour)
  local function tap(path, label, expected)
    Tour.Tap(view.root.transform:Find(path))
    Tour.Until(function() return label.text:find(expected) end)
  end
  local round = savedRound(SAVES) + 1
  tap("Download/Fetch", view.downloadStatus, "已下载")
  tap("Saves/Save", view.saveStatus, "已存到")
  tap("Saves/Pack", view.saveStatus, "已压缩")
  tap("Saves/Save", view.saveStatus, ("第 %d 局"):format(round + 1))
  tap("Saves/Restore", view.saveStatus, ("已还原到第 %d 局"):format(round))
  Tour.Shoot "files_done"
end

return Files
