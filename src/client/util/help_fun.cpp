/*
 * Serves scripts with a set of independent helpers for logging, files, text, scene objects, QR
 * codes and pointer events. Describe registers them by name, and small adapters above it accept
 * the forms in which scripts pass arguments. The state shared here is the sprite list and, inside
 * PassEvent, the list of relays under way.
 */
#include "client/util/help_fun.h"

#include <qrencode.h>

#include <algorithm>
#include <chrono>

#include "base/files.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/gui/events/event_handlers.h"
#include "platform/gui/image.h"
#include "platform/scene/game_time.h"
#include "platform/standard/stream.h"

namespace parlour {
namespace {

/// Scripts give a character as a text or as its code.
std::vector<std::string> SplitAtCode(std::string_view text, uint16_t code) {
  // The code is one UTF-16 unit, so a character beyond U+FFFF can only be given as text.
  return HelpFun::SplitString(text, ToUtf8(std::u16string(1, code)));
}

std::vector<std::string> SplitAtCharacter(std::string_view text, std::string_view character) {
  // SplitString cuts at each character of its separators, so a longer text would act as a set and
  // not as one separator.
  if (ToUtf32(character).size() != 1) throw Error("the separator is not one character");
  return HelpFun::SplitString(text, character);
}

// The longer axis decides, and a tie goes to the vertical one: (3, 3) is Up, (3, -3) is Down and
// (0, 0) is None.
MoveDirection DirectionOf(Vector2 delta) {
  if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return delta.y > 0 ? MoveDirection::Up : delta.y < 0 ? MoveDirection::Down : MoveDirection::None;
}

// An unlisted type sends nothing.
void SendNamedEvent(SceneObject* object, std::string_view type, PointerEventData& event) {
  if (type == "pointerClick") SendEvent(object, &PointerClickHandler::OnPointerClick, event);
  if (type == "pointerDown") SendEvent(object, &PointerDownHandler::OnPointerDown, event);
  if (type == "pointerUp") SendEvent(object, &PointerUpHandler::OnPointerUp, event);
  if (type == "beginDrag") SendEvent(object, &BeginDragHandler::OnBeginDrag, event);
  if (type == "onDrag") SendEvent(object, &DragHandler::OnDrag, event);
  if (type == "endDrag") SendEvent(object, &EndDragHandler::OnEndDrag, event);
  // Move handlers take an axis event, so a new one is made from the pointer's movement instead of
  // passing the pointer event on.
  if (type == "move") SendEvent(object, &MoveHandler::OnMove, *New<AxisEventData>(DirectionOf(event.delta)));
}

}  // namespace

OrderedMap<std::string, Ref<Sprite>> HelpFun::m_SpriteList;

void HelpFun::Describe(TypeBuilder<HelpFun>& type) {
  type.StaticField("m_SpriteList", &m_SpriteList)
      .Static("LogWithColor", &LogWithColor)
      .Names("color, message")
      .Static("LogMain", &LogMain)
      .Names("message")
      .Static("LogErrorMain", &LogErrorMain)
      .Names("message")
      .Static("LogTime", &LogTime)
      .Names("name")
      .Static("DownLoadAndSetImage", &DownLoadAndSetImage)
      .Names("url, image")
      .Static("DownLoadImage", &DownLoadImage)
      .Names("url, callback(sprite)")
      .Static("HttpGetMessage", &HttpGetMessage)
      .Names("url, callback(status, text)")
      .Static("HttpGetFileMsg", &HttpGetFileMsg)
      .Names("url, callback(status, text)")
      .Static("HttpOnlyGetMessage", &HttpOnlyGetMessage)
      .Names("url")
      .Static("GetTxtMessage", &GetTxtMessage)
      .Names("url, defaultText, outTime")
      .Static("GetHttpTxt", &GetHttpTxt)
      .Names("url, callback(succeeded, text)")
      .Static("PostWebRequest", &PostWebRequest)
      .Names("url, parameters, callback(response)")
      .Static("IsFileExists", [](const OptionalText& path) { return path && FileExists(*path); })
      .Names("path")
      .Static("DeleteFile",
              [](const OptionalText& path) {
                if (path && FileExists(*path)) RemoveFile(*path);
              })
      .Names("path")
      .Static("DeleteDirectory", [](const OptionalText& path) { RemoveFolder(path.value_or(""), true); })
      .Names("path")
      .Static("CreateDirectory", &CreateFolder)
      .Names("path")
      .Static("StreamToByte", &StreamToByte)
      .Names("stream")
      .Static("SpliteStr", &SplitAtCharacter)
      .Names("text, character")
      .Static("SpliteStr", &SplitAtCode)
      .Names("text, code")
      .Static("SplitString", &SplitString)
      .Names("text, separators")
      .Static("GetNumberByString", &GetNumberByString)
      .Names("text")
      .Static("Get1970TimeStamp", &Get1970TimeStamp)
      .Static("DeleteAllChild", &DeleteAllChild)
      .Names("node")
      .Static("SetUILayer", &SetUILayer)
      .Names("object, layer")
      .Static("ObjectIsNull", [](Object* object) { return !object; })
      .Names("object")
      .Static("GetQRCodeForUrl", &GetQRCodeForUrl)
      .Names("text, width, height")
      .Static("GetAngle", &GetAngle)
      .Names("from, to")
      .Static("PassEvent", &PassEvent)
      .Names("event, eventType, unused");
}

void HelpFun::LogWithColor(std::string_view color, const OptionalText& message) {
  Log::Info("<color=#{}>{}</color>", color, message.value_or(""));
}

void HelpFun::LogTime(std::string_view name) {
  LogWithColor("3300ff", fmt::format("测试时间点__{}: {}", name, GameTime::Real()));
}

Ref<ByteArray> HelpFun::StreamToByte(Stream& stream) {
  std::string bytes(stream.Read(stream.Length()));
  // Pads with zero bytes what the read did not deliver: a stream of 10 bytes standing at position
  // 4 gives 6 bytes and 4 zeros.
  bytes.resize(stream.Length());
  stream.position = 0;
  return New<ByteArray>(std::move(bytes));
}

std::vector<std::string> HelpFun::SplitString(std::string_view text, std::string_view separators) {
  const std::u32string cuts = ToUtf32(separators);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t position = 0; position < text.size();) {
    // NextCodePoint moves `position` past the character, so its start is kept here as the end of
    // the piece.
    const size_t end = position;
    if (cuts.find(NextCodePoint(text, position)) == cuts.npos) continue;
    pieces.emplace_back(text.substr(start, end - start));
    start = position;
  }
  // The rest is added even when empty, so there is at least one piece: "a,b," cut at "," gives
  // "a", "b" and "".
  pieces.emplace_back(text.substr(start));
  return pieces;
}

float HelpFun::GetNumberByString(const OptionalText& text) {
  std::string number = text.value_or("");
  // A minus sign goes as well, so "-12.5 kg" reads as 12.5.
  std::erase_if(number, [](char c) { return c != '.' && (c < '0' || c > '9'); });
  return ParseNumber<float>(number).value_or(0);
}

double HelpFun::Get1970TimeStamp() {
  // In seconds, with the fraction kept.
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void HelpFun::DeleteAllChild(Transform* node) {
  // A child that is in the middle of its own destruction stays until that returns, and is passed over.
  for (int index = 0; node && !node->IsDestroyed() && index < node->ChildCount();) {
    SceneObject& child = node->GetChild(index).Owner();
    child.DestroyNow();
    if (!child.IsDestroyed()) ++index;
  }
}

void HelpFun::SetUILayer(SceneObject* object, int layer) {
  if (!object) return;
  for (Transform* node : object->GetComponentsInChildren<Transform>(true)) node->Owner().SetLayer(layer);
}

Ref<Sprite> HelpFun::GetQRCodeForUrl(std::string_view text, int width, int height) {
  Bitmap::CheckSize(width, height);
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                        QR_ECLEVEL_L),
      QRcode_free);
  if (!code) throw Error("a text of {} bytes has no QR code", text.size());
  // Whole pixels per module keep the edges sharp. A code of 21 modules in 100 by 100 pixels gets
  // scale 4 and side 84, so `left` is 8 and `top` is 99 - 8 = 91.
  const int scale = std::min(width, height) / code->width;
  // The picture is narrower or lower than the code has modules, so not even one pixel is left for
  // each.
  if (scale == 0) throw Error("this QR code needs {0} by {0} pixels", code->width);

  const int side = code->width * scale;
  const int left = (width - side) / 2;
  const int top = height - 1 - (height - side) / 2;
  Bitmap picture(width, height, {255, 255, 255, 255});
  for (int y = 0; y < side; ++y) {
    // The library stores one byte per module, row after row.
    const unsigned char* modules = code->data + ptrdiff_t{y / scale} * code->width;
    for (int x = 0; x < side; ++x) {
      // Only the lowest bit tells dark from light; the others describe the module's role. Rows are
      // drawn downwards from `top`, so the code's first row gets the highest y.
      if (modules[x / scale] & 1) picture.At(left + x, top - y) = {0, 0, 0, 255};
    }
  }
  return New<Sprite>(*New<Texture2D>(picture));
}

float HelpFun::GetAngle(Vector3 from, Vector3 to) {
  // Drops z, so depth has no influence on the angle.
  const Vector2 offset = from - to;
  // Also catches two equal points, whose length of 0 would otherwise be divided by below.
  if (offset.y == 0) return offset.x < 0 ? 180 : 0;
  // Rounding can push the quotient just past 1, where acos gives no number. As acos covers only 0
  // to 180, the sign comes from y: from (0, 0) to (1, 1) the offset is (-1, -1) and the result
  // -135.
  const float angle = std::acos(std::clamp(offset.x / glm::length(offset), -1.0f, 1.0f)) * kDegreesPerRadian;
  return offset.y < 0 ? -angle : angle;
}

void HelpFun::PassEvent(PointerEventData& event, const std::string& eventType, const OptionalText&) {
  // The relays under way, by event and type. The same event may still be relayed under another
  // type from within a handler.
  static std::vector<std::pair<const PointerEventData*, std::string>> relaying;
  if (!event.hit.object || std::ranges::count(relaying, decltype(relaying)::value_type(&event, eventType))) return;

  // The name is copied and the hits are gathered before any handler runs, since handlers can
  // change the event or destroy the object.
  const std::string name = event.hit.object->Name();
  const std::vector<PointerHit> hits = GraphicRaycaster::CastAll(event.position);
  relaying.emplace_back(&event, eventType);
  for (const PointerHit& hit : hits) {
    // The object is tested again for each hit, as an earlier handler may have destroyed it.
    if (hit.object && hit.object->Name() == name) Guarded([&] { SendNamedEvent(hit.object.Get(), eventType, event); });
  }
  // Nested relays have taken their own entries off by now, so the last one belongs to this call.
  // If it stayed, later relays of the same pair would be ignored.
  relaying.pop_back();
}

}  // namespace parlour
