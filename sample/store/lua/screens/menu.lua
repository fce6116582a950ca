-- The lobby's menu. An entry is shown when the store has the bundle screens/<name>.bytes.
return {
  { name = "table", title = "牌桌", note = "发牌 · 搓牌", icon = "icon_table" },
  { name = "tiles", title = "牌面", note = "认识三十四张牌", icon = "icon_tiles" },
  { name = "lists", title = "房间", note = "列表与翻页", icon = "icon_lists" },
  { name = "widgets", title = "聊天", note = "文字与控件", icon = "icon_widgets" },
  { name = "services", title = "服务", note = "语音 · 网页", icon = "icon_services" },
  { name = "files", title = "文件", note = "下载与存档", icon = "icon_files" },
}
