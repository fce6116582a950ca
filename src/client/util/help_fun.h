#pragma once

#include "base/maths.h"
#include "base/ordered_map.h"
#include "platform/meta/describe.h"

namespace parlour {

class Image;
class PointerEventData;
class SceneObject;
class Sprite;
class Stream;
class Transform;

/// The scripts' odds and ends. Main thread only, apart from the log lines.
class HelpFun {
  PARLOUR_STATIC_CLASS(HelpFun, "HelpFun");

  enum class VERSION_STATE { ERROR = -1, EQUAL, NEW, OLD };
  using SpriteCallback = Callback<void(Ref<Sprite>)>;

  // All at the information level.
  static void LogWithColor(std::string_view color, const OptionalText& message);
  static void LogMain(const OptionalText& message) { LogWithColor("DB00BAFF", message); }
  static void LogErrorMain(const OptionalText& message) { LogWithColor("FF004FFF", message); }
  static void LogTime(std::string_view name);

  // These go through m_SpriteList, and answer at once for an address that it has. A failure only logs a warning.
  static void DownLoadAndSetImage(const OptionalText& url, Image* image);
  static void DownLoadImage(const OptionalText& url, SpriteCallback callback);

  // These block, and throw when no usable response comes within 2 seconds. What fails after that is logged.
  static void HttpGetMessage(std::string url, Callback<void(int, std::string)> callback);
  static void HttpGetFileMsg(std::string url, Callback<void(int, std::string)> callback);
  static std::string HttpOnlyGetMessage(std::string url);
  /// Blocks for up to `outTime` seconds. A failure is logged and gives `defaultText`.
  static OptionalText GetTxtMessage(std::string url, const OptionalText& defaultText, float outTime);
  /// Calls back in a later frame with "true" and the body, or "false" and the error.
  static void GetHttpTxt(std::string url, Callback<void(std::string, std::string)> callback);
  /// Calls back in a later frame with the response. A failure is only logged.
  static void PostWebRequest(std::string url, std::string parameters, Callback<void(std::string)> callback);

  /// As long as the stream, and filled from its position, which is then set back to the start.
  static Ref<ByteArray> StreamToByte(Stream& stream);
  /// At every character of `separators`: without any, the text is one piece. Empty pieces are kept.
  static std::vector<std::string> SplitString(std::string_view text, std::string_view separators);
  /// Reads the digits and points of the text, whatever stands between them; 0 when they make no number.
  static float GetNumberByString(const OptionalText& text);
  static double Get1970TimeStamp();

  static void DeleteAllChild(Transform* node);
  static void SetUILayer(SceneObject* object, int layer);
  /// Without a margin, but for what is left over when each module has taken the same whole number of pixels.
  static Ref<Sprite> GetQRCodeForUrl(std::string_view text, int width, int height);
  /// The direction from `to` to `from` in the plane, above -180 and up to 180; 0 when they are one point.
  static float GetAngle(Vector3 from, Vector3 to);
  /// Relays the event to everything at its position that has the name of the object under the pointer, that object
  /// included. A handler that relays the same event again in turn does nothing.
  static void PassEvent(PointerEventData& event, const std::string& eventType, const OptionalText& unused);

  /// By address.
  static OrderedMap<std::string, Ref<Sprite>> m_SpriteList;
};

PARLOUR_ENUM(HelpFun::VERSION_STATE, "HelpFun.VERSION_STATE", {"ERROR", ERROR}, {"EQUAL", EQUAL}, {"NEW", NEW},
             {"OLD", OLD});

}  // namespace parlour
