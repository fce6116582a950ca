#pragma once

#include "base/log.h"
#include "platform/meta/describe.h"

namespace parlour {

class Camera;
class Image;
class RectTransform;
class ScriptComponent;
class Sequence;
class Sprite;
class Texture2D;

/// The scripts' bridge to the device.
class CustomerUtil {
  PARLOUR_STATIC_CLASS(CustomerUtil, "CustomerUtil");

  static void CustomEventCallback(const OptionalText& eventName, const OptionalText& eventData);
  /// The hook's answer; none without a hook.
  static Value EmojiEventInvoke(std::string_view eventName, const Value& eventData);

  /// Each registration forwards every message of the main thread to HandleLog once more.
  static void RegisterLogCallback();
  static void UnRegisterLogCallback();
  /// What the hook itself logs does not come back to it.
  static void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);

  /// At the end of this frame the scene is loaded again, and what is no longer used is freed.
  static void ReloadCurScene();

  // These two write a JPEG, and give false for any failure.
  static bool CaptureCamera(const std::string& path, Camera* camera, float x, float y, float width, float height);
  /// The longer side has at most 1200 pixels.
  static bool ScreenShotScale(const std::string& path, int quality);
  /// Samples from the source's corner on, with no half-pixel offset.
  static Ref<Texture2D> ScaleTexture(const Texture2D& source, int width, int height);
  /// Of the whole texture when either side is 0.
  static Ref<Sprite> CreateSpriteFromTexture(Texture2D& texture, int width, int height);

  /// Calls at the end of this frame, unless the component is gone.
  static void WaitOneFrameThenCall(ScriptComponent* component, Action callback);
  static Sequence& SetAlphaYoyo(Image& image, float alpha, float seconds);
  /// Where the target lies in the source's own space.
  static Vector2 ConverToTargetRectChildPos(const Camera* camera, const RectTransform& source,
                                            const RectTransform& target);
  /// Whether the source is at or above the target. Throws for a part, up to the deciding one, that is no integer.
  static bool VersionCompare(std::string_view source, std::string_view target);

  /// A missing date stands for the time now.
  static std::string GetAuthorization(const OptionalText& method, const OptionalText& contentMD5,
                                      const OptionalText& contentType, const OptionalText& utcGMT,
                                      const OptionalText& canonicalizedOSSHeaders,
                                      const OptionalText& canonicalizedResource, std::string_view accessKeySecret,
                                      std::string_view accessKeyId);

  static inline Ref<Function> customEventCallback;
  static inline Ref<Function> emojiEventCallback;
  static inline Ref<Function> logCallback;
};

}  // namespace parlour
