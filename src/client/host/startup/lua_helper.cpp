#include "client/host/startup/lua_helper.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/assets/asset_bundle.h"
#include "platform/gui/image.h"
#include "platform/gui/text/text.h"
#include "platform/scene/layers.h"
#include "platform/script/script_client.h"

namespace parlour {

void LuaHelper::Describe(TypeBuilder<LuaHelper>& type) {
  type.Static("GetLayerMask", &GetLayerMask)
      .Names("names")
      .Static("GetAngle", &GetAngle)
      .Names("p1x, p1y, p2x, p2y")
      .Static("GetUTF8String", [](ByteView bytes) { return DecodeUtf8(bytes); })
      .Names("bytes")
      .Static("GetBytes", [](std::string text) { return New<ByteArray>(std::move(text)); })
      .Names("text")
      .Static("LoadFromMemory", [](ByteView bytes) { return AssetBundle::LoadFromMemory(bytes); })
      .Names("bytes")
      .Static("GCCollect", &GCCollect)
      .Static("StringToHash", &NameHash)
      .Names("name")
      .Static("ReleaseLuaFn", [](Function* function) { function ? function->Release() : void(); })
      .Names("function")
      .Static("SetTextColor", [](Text& text, std::string_view color) { text.SetColor(StringToColor(color)); })
      .Names("text, color")
      .Static("SetImageColor", [](Image& image, std::string_view color) { image.SetColor(StringToColor(color)); })
      .Names("image, color")
      .Static("StringToColor", &StringToColor)
      .Names("text");
}

int LuaHelper::GetLayerMask(std::string_view names) {
  const auto pieces = Split(names, ',');
  return Layers::MaskOf({pieces.begin(), pieces.end()});
}

float LuaHelper::GetAngle(float p1x, float p1y, float p2x, float p2y) {
  return std::atan2(p2y - p1y, p2x - p1x) * 57.295776f;
}

void LuaHelper::GCCollect() {
  if (const ScriptClient* client = ScriptClient::Instance()) client->State()->CollectGarbage();
}

Color LuaHelper::StringToColor(std::string_view text) {
  constexpr size_t kDigits = 8;
  const auto color = text.size() < kDigits ? std::nullopt : ParseHtmlColor("#" + std::string(text.substr(0, kDigits)));
  if (!color) throw Error("\"{}\" does not begin with eight hexadecimal digits", text);
  return *color;
}

void CMasterTool::Describe(TypeBuilder<CMasterTool>& type) {
  type.Static("IsNull", [](const Value& object) { return object.IsNone(); })
      .Names("object")
      .Static("StrToColor", &StrToColor)
      .Names("text")
      .Static("LoadFile", &LoadFile)
      .Names("path")
      .Static("SaveFile", &SaveFile)
      .Names("path, text");
}

Color CMasterTool::StrToColor(std::string_view text) { return ParseHtmlColor(text).value_or(Color::White()); }

std::string CMasterTool::LoadFile(const std::string& path) { return ReadOrCreateTextFile(path); }

void CMasterTool::SaveFile(const std::string& path, std::string_view text) {
  if (!FileExists(path)) return Log::Error("要保存的文件不存在：{}", path);
  WriteFileAtomically(path, text);
}

}  // namespace parlour
