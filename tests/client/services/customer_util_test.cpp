#include "base/bytes.h"
#include "base/files.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

class DeviceBridge : public ScreenTest {
 protected:
  DeviceBridge() : ScreenTest(1080, 2400) { Scripts().SetGlobal("folder", Box(folder.Path())); }

  ScratchFolder folder;
};

TEST_F(DeviceBridge, SignsAsOpensslDoes) {
  const std::string text = folder.Write("text", "PUT\n\naudio/wav\n\nx-oss-a:1\n/bucket/语音");
  const std::string mac = OutputOf({"openssl", "dgst", "-sha1", "-hmac", "secret", "-binary", text});
  EXPECT_EQ(
      Lua(R"(return CustomerUtil.GetAuthorization("PUT", "", "audio/wav", "", "x-oss-a:1\n", "/bucket/语音", "secret", "id"))")
          .ToString(),
      "OSS id:" + ToBase64(mac));
  Lua(R"(assert(CustomerUtil.GetUtcGMT():find "^%a%a%a, %d%d %a%a%a %d+ %d%d:%d%d:%d%d GMT$"))");
}

TEST_F(DeviceBridge, ComparesVersionsAndForwardsTheLogWithoutReentering) {
  Lua(R"(
    local compare = CustomerUtil.VersionCompare
    equal({ compare("1.2", "1.2.0"), compare("1.10", "1.9"), compare("1.2.3", "1.3") }, { true, true, false })
    raises("not an integer", compare, "1..2", "1.0")

    local heard = {}
    function CustomerUtil.logCallback(kind, text)
      table.insert(heard, kind .. " " .. text)
      print "from the hook"
    end
    for _ = 1, 2 do CustomerUtil.RegisterLogCallback() end
    print "twice"
    CustomerUtil.FileLog "direct"
    for _ = 1, 3 do CustomerUtil.UnRegisterLogCallback() end
    print "never"
    equal(heard, { "Log twice", "Log twice", "Log direct" }))");
}

TEST_F(DeviceBridge, CapturesTheScreenAndACamera) {
  Lua(R"(
    local camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(1, 0, 0, 1)
    assert(CustomerUtil.ScreenShotScale(folder .. "/new/screen.jpg", 80))
    assert(CustomerUtil.CaptureCamera(folder .. "/camera.jpg", camera, 0, 0, 32, 16))
    assert(not CustomerUtil.CaptureCamera(folder .. "/camera.jpg", camera, 0, 0, -1, 16) and not camera.targetTexture)
    assert(not pcall(CustomerUtil.ScreenShot, folder .. "/missing/screen.png")))");
  EXPECT_EQ(Bitmap::Decode(ReadFile(folder / "new/screen.jpg")).Bounds(), (PixelRect{0, 0, 540, 1200}));
  EXPECT_THAT(Bitmap::Decode(ReadFile(folder / "camera.jpg")).At(31, 15), IsColor("red", 4));
}

}  // namespace
}  // namespace parlour
