/*
 * A set of static helpers that Describe offers to scripts: event and log hooks, screen pictures
 * and textures, transforms and fades, version checks and signatures for storage requests. Most of
 * them stand alone and need no order of calls. The log hook is the exception: its subscriptions
 * and its re-entry flag are shared by the functions that register, unregister and handle messages.
 * The picture functions that write files report failure as false, while a malformed version
 * throws.
 */
#include "client/services/customer_util.h"

#include "base/bytes.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/ordered_map.h"
#include "base/scoped_value.h"
#include "base/text.h"
#include "client/host/core/game_config_project.h"
#include "client/resources/file_utility.h"
#include "platform/assets/unused_assets.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/gui/image.h"
#include "platform/gui/layout/layout_group.h"
#include "platform/gui/screen_points.h"
#include "platform/motion/tweens.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"
#include "platform/web/storage_signature.h"

namespace parlour {
namespace {

constexpr float kLongestScaledSide = 1200;
constexpr int kYoyoLoops = 1000000;

// Used as a stack: each registration adds a connection and each removal drops the newest. With two
// registered, a message reaches HandleLog twice.
std::vector<Connection> logSubscriptions;
// True while logCallback runs.
bool inLogHook = false;

// The setter is a template argument, so each instance is a plain function that Describe can
// register without a closure.
template <void (Transform::*set)(Vector3)>
void SetTransformVector(SceneObject& object, float x, float y, float z) {
  (object.GetTransform().*set)({x, y, z});
}

Ref<RectOffset> ConvertRectOffset(int left, int right, int top, int bottom) {
  const auto offset = New<RectOffset>();
  offset->SetSides({left, right, top, bottom});
  return offset;
}

// The callback is a value, so the coroutine's frame owns it across the wait.
Routine CallAtEndOfFrame(Action callback) {
  co_await EndOfFrame();
  callback();
}

// A missing part counts as 0, so "1.2" equals "1.2.0". A part that is present but not an integer
// throws.
int VersionPart(const std::vector<std::string_view>& parts, size_t index) {
  if (index >= parts.size()) return 0;
  const std::optional<int> number = ParseNumber<int>(parts[index]);
  if (!number) throw Error("the part \"{}\" of a version is not an integer", parts[index]);
  return *number;
}

}  // namespace

void CustomerUtil::Describe(TypeBuilder<CustomerUtil>& type) {
  type.StaticProperty("platform", &DataConfigProject::platform)
      .StaticProperty("deviceModel", &DeviceInfo::Model)
      .StaticProperty("deviceName", &DeviceInfo::Name)
      .StaticProperty("batteryLevel", &DeviceInfo::BatteryLevel)
      .StaticProperty("batteryStatus", &DeviceInfo::GetBatteryStatus);

  type.StaticField("customEventCallback", &customEventCallback)
      .StaticField("emojiEventCallback", &emojiEventCallback)
      .StaticField("logCallback", &logCallback)
      .Static("CustomEventCallback", &CustomEventCallback)
      .Names("eventName, eventData")
      .Static("EmojiEventInvoke", &EmojiEventInvoke)
      .Names("eventName, eventData")
      .Static("RegisterLogCallback", &RegisterLogCallback)
      .Static("UnRegisterLogCallback", &UnRegisterLogCallback)
      .Static("HandleLog", &HandleLog)
      .Names("message, stackTrace, type")
      .Static("FileLog", [](std::string_view message) { HandleLog(message, "", LogType::Log); })
      .Names("message")
      .Static("ReloadCurScene", &ReloadCurScene)
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);

  type.Static("ScreenShot", &RenderSystem::SaveScreen)
      .Names("path")
      .Static("CaptureCamera", &CaptureCamera)
      .Names("path, camera, x, y, width, height")
      .Static("ScreenShotScale", &ScreenShotScale)
      .Names("path, quality")
      .Static("ScaleTexture", &ScaleTexture)
      .Names("source, width, height")
      .Static("MirrorCamera", [](Camera& camera, Vector3 scale) { camera.ScaleProjection(scale); })
      .Names("camera, scale")
      .Static("GetTexture2dSize", [](const Texture& texture) { return texture.Size(); })
      .Names("texture")
      .Static("GetTextureFormat", [](TextureFormat format) { return format; })
      .Names("format")
      .Static("GetRenderTextureFormat", [](RenderTextureFormat format) { return format; })
      .Names("format")
      .Static("CreateSpriteFromTexture", &CreateSpriteFromTexture)
      .Names("texture, width, height")
      .Static("AttachTexture2Image",
              [](Image& image, Texture2D& texture) { image.SetSprite(CreateSpriteFromTexture(texture, 0, 0)); })
      .Names("image, texture");

  // "Instantiate" is registered twice, for a parent given as a Transform and for one given as a
  // SceneObject, whose transform is then used.
  type.Static("SetPos", &SetTransformVector<&Transform::SetPosition>)
      .Names("object, x, y, z")
      .Static("SetLocalPos", &SetTransformVector<&Transform::SetLocalPosition>)
      .Names("object, x, y, z")
      .Static("SetScale", &SetTransformVector<&Transform::SetLocalScale>)
      .Names("object, x, y, z")
      .Static("SetAlpha", [](Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); })
      .Names("image, alpha")
      .Static("Instantiate",
              [](SceneObject& original, Ref<Transform> parent) { return &original.Instantiate(parent.Get()); })
      .Names("original, parent")
      .Static("Instantiate",
              [](SceneObject& original, SceneObject& parent) { return &original.Instantiate(&parent.GetTransform()); })
      .Names("original, parent")
      .Static("WaitOneFrameThenCall", &WaitOneFrameThenCall)
      .Names("component, callback")
      .Static("SetAlphaYoyo", &SetAlphaYoyo)
      .Names("image, alpha, seconds")
      .Static("FadeAlpha", Overload<Graphic&, float, float>(&Tweens::Fade))
      .Names("target, alpha, duration")
      .Static("ToGeterSeterFloat", &Tweens::OfFloat)
      .Names("get, set(value), end, duration");

  type.Static("ConvertVector2", [](float x, float y) { return Vector2(x, y); })
      .Names("x, y")
      .Static("ConvertVector3", [](float x, float y, float z) { return Vector3(x, y, z); })
      .Names("x, y, z")
      .Static("ConvertRectOffset", &ConvertRectOffset)
      .Names("left, right, top, bottom")
      .Static("GenerateEmptyStringStringDic", [] { return OrderedMap<std::string, std::string>(); })
      .Static("ConverToTargetRectChildPos", &ConverToTargetRectChildPos)
      .Names("camera, source, target")
      .Static("VersionCompare", &VersionCompare)
      .Names("source, target");

  // Both MD5 functions return the digest as Base64 rather than as hexadecimal text, which is the
  // form that a Content-MD5 header takes.
  type.Static("GetAuthorization", &GetAuthorization)
      .Names(
          "method, contentMD5, contentType, utcGMT, canonicalizedOSSHeaders, canonicalizedResource, accessKeySecret, "
          "accessKeyId")
      .Static("ToHMACSHA1_Base64", &StorageRequestSignature::Sign)
      .Names("key, text")
      .Static("GetFileMD5", [](const std::string& path) { return ToBase64(DigestFile(DigestKind::Md5, path)); })
      .Names("path")
      .Static("GetBytesMD5", [](ByteView bytes) { return ToBase64(Digest(DigestKind::Md5, bytes)); })
      .Names("bytes")
      .Static("GetUtcGMT", &StorageRequestSignature::CurrentDate);
}

void CustomerUtil::CustomEventCallback(const OptionalText& eventName, const OptionalText& eventData) {
  if (customEventCallback) customEventCallback->Call(eventName, eventData);
}

Value CustomerUtil::EmojiEventInvoke(std::string_view eventName, const Value& eventData) {
  // Without a callback the script gets an empty Value back.
  return emojiEventCallback ? emojiEventCallback->Call(eventName, eventData) : Value();
}

void CustomerUtil::RegisterLogCallback() {
  logSubscriptions.push_back(Log::OnMainThread().Connect(
      [](const LogMessage& message) { HandleLog(message.text, message.trace, message.type); }));
}

void CustomerUtil::UnRegisterLogCallback() {
  if (!logSubscriptions.empty()) logSubscriptions.pop_back();
}

void CustomerUtil::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
  // A callback that logs would come back here through its own message and recurse without end.
  // Messages that arrive while it runs are therefore not passed on.
  if (!logCallback || inLogHook) return;
  // Resets the flag on leaving, also when the callback throws; otherwise one error would silence
  // the hook for good.
  const ScopedValue calling(inLogHook, true);
  logCallback->Call(LogTypeName(type), message, stackTrace);
}

void CustomerUtil::ReloadCurScene() {
  World::Current().ReloadScene();
  UnloadUnusedAssets();
}

bool CustomerUtil::CaptureCamera(const std::string& path, Camera* camera, float x, float y, float width, float height) {
  // Checked ahead of the try block, because the clean-up after it uses the camera too.
  if (!camera) return false;
  bool written = true;
  try {
    // Fractions are cut off, not rounded: a width of 100.9 gives 100 pixels.
    const auto target = New<RenderTexture>(Truncate(width), Truncate(height));
    camera->targetTexture = target;
    camera->Render();
    const Bitmap picture = target->Read({Truncate(x), Truncate(y), target->Width(), target->Height()});
    WriteFileAtomically(path, picture.EncodeJpeg(Texture2D::kDefaultJpegQuality));
  } catch (const std::exception&) {
    written = false;
  }
  // Reached after success and failure alike, since the catch does not return. Without it the
  // camera would go on drawing into the temporary target. It ends with no target, whatever it had
  // before the call.
  camera->targetTexture = nullptr;
  RenderTexture::SetActive(nullptr);
  return written;
}

bool CustomerUtil::ScreenShotScale(const std::string& path, int quality) {
  try {
    const auto screen = New<Texture2D>(RenderSystem::ReadScreen());
    const Vector2 size = screen->Size();
    // The longer side decides, and the cap of 1 prevents enlarging. A screen of 2400 by 1080 gets
    // 0.5 and becomes 1200 by 540; one of 800 by 600 would get 1.5 and stays as it is.
    const float scale = std::min(kLongestScaledSide / std::max(size.x, size.y), 1.0f);
    const Ref<Texture2D> scaled = ScaleTexture(*screen, Truncate(scale * size.x), Truncate(scale * size.y));
    return FileUtility::SaveFile(path, scaled->ToBitmap().EncodeJpeg(quality), false);
  } catch (const std::exception&) {
    return false;
  }
}

Ref<Texture2D> CustomerUtil::ScaleTexture(const Texture2D& source, int width, int height) {
  const auto scaled = New<Texture2D>(width, height, source.Format(), true);
  // The source size cancels out, which leaves 1 / width and 1 / height: the distance between two
  // samples in the 0 to 1 range of PixelBilinear. For a width of 4 the columns read at 0, 0.25,
  // 0.5 and 0.75, so 1 itself is not sampled.
  const Vector2 step = (1.0f / source.Size()) * (source.Size() / scaled->Size());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const Vector2 point = step * Vector2(column, row);
      scaled->SetPixel(column, row, Color32::From(source.PixelBilinear(point.x, point.y)));
    }
  }
  return scaled;
}

// If either side is 0 the sprite covers the whole texture, so 64 by 0 does so as well.
// "AttachTexture2Image" relies on this by passing two zeros.
Ref<Sprite> CustomerUtil::CreateSpriteFromTexture(Texture2D& texture, int width, int height) {
  return New<Sprite>(texture,
                     Rect::Between({0, 0}, width == 0 || height == 0 ? texture.Size() : Vector2(width, height)));
}

void CustomerUtil::WaitOneFrameThenCall(ScriptComponent* component, Action callback) {
  // The routine is started on the component, so without one the callback is dropped and only the
  // log tells of it.
  if (!component) return Log::Info("WaitOneFrameThenCall: the component is gone");
  component->StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

// Fades to the given alpha and back, over and over. Auto-kill is off and the sequence is returned,
// so ending it earlier is up to the caller.
Sequence& CustomerUtil::SetAlphaYoyo(Image& image, float alpha, float seconds) {
  Sequence& sequence = Tweens::NewSequence();
  sequence.Append(Tweens::Fade(image, alpha, seconds)).SetAutoKill(false).SetLoops(kYoyoLoops, LoopKind::Yoyo);
  return sequence;
}

Vector2 CustomerUtil::ConverToTargetRectChildPos(const Camera* camera, const RectTransform& source,
                                                 const RectTransform& target) {
  // The target's world position is turned into a screen point, and that into the local space of
  // the source. Both steps must use the same camera, or the screen point would mean something
  // different in each.
  const auto point = ScreenPoints::ToLocal(source, ScreenPoints::FromWorld(target.Position(), camera), camera);
  // A failed conversion returns zero, which is also a valid result, so the caller cannot tell the
  // two apart; the log line can.
  if (!point) Log::Info("坐标转换失败，{}", Box(Vector2(0)).ToString());
  return point.value_or(Vector2(0));
}

// True when the source is the same as the target or newer. Parts compare as numbers, so "1.10"
// beats "1.9", and "1.2" loses to "1.2.1" because its missing part is 0. The first difference
// decides and later parts are not parsed: "2.x" against "1.0" returns true, while "1.x" against
// "1.0" throws.
bool CustomerUtil::VersionCompare(std::string_view source, std::string_view target) {
  const auto sourceParts = Split(source, '.');
  const auto targetParts = Split(target, '.');
  for (size_t i = 0; i < std::max(sourceParts.size(), targetParts.size()); ++i) {
    const int sourcePart = VersionPart(sourceParts, i);
    const int targetPart = VersionPart(targetParts, i);
    if (sourcePart != targetPart) return sourcePart > targetPart;
  }
  return true;
}

std::string CustomerUtil::GetAuthorization(const OptionalText& method, const OptionalText& contentMD5,
                                           const OptionalText& contentType, const OptionalText& utcGMT,
                                           const OptionalText& canonicalizedOSSHeaders,
                                           const OptionalText& canonicalizedResource, std::string_view accessKeySecret,
                                           std::string_view accessKeyId) {
  // An absent argument is signed as empty text, except the date, which becomes the current one.
  // The signature covers the date, so a caller that sends its own Date header must pass the same
  // text here.
  const StorageRequestSignature request{.method = method.value_or(""),
                                        .contentMd5 = contentMD5.value_or(""),
                                        .contentType = contentType.value_or(""),
                                        .date = utcGMT.value_or(StorageRequestSignature::CurrentDate()),
                                        .headers = canonicalizedOSSHeaders.value_or(""),
                                        .resource = canonicalizedResource.value_or("")};
  // The id goes first here but last in this function's own parameters. Both are string views, so
  // the compiler would not notice a swap.
  return request.Authorization(accessKeyId, accessKeySecret);
}

}  // namespace parlour
