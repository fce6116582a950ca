/*
 * Checks the device functions that scripts call: signing and digests, version comparison, log
 * forwarding and screen captures. The signatures are compared with what the openssl program
 * computes for the same text, in a player process of its own. The other tests run Lua inside the
 * fixture's world and inspect the heard messages or the image files written.
 */
#include "base/bytes.h"
#include "base/files.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

class DeviceBridge : public ScreenTest {
 protected:
  // The size is fixed because the capture test expects exactly half of it. Scripts get the scratch
  // folder as the global "folder".
  DeviceBridge() : ScreenTest(1080, 2400) { Scripts().SetGlobal("folder", Box(folder.Path())); }

  ScratchFolder folder;
};

TEST(DeviceBridgeInThePlayer, SignsAsOpensslDoes) {
  const ScratchFolder folder;
  // Takes the raw digest bytes instead of openssl's hexadecimal text, because the signature is the
  // Base64 form of those bytes.
  const auto openssl = [&](const std::vector<std::string>& options, std::string_view text) {
    std::vector<std::string> command{"openssl", "dgst", "-binary"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(folder.Write("text", text));
    return ToBase64(OutputOf(command));
  };
  // An empty date stays an empty line; the resource holds text that is not ASCII.
  const std::string emptyDate = openssl({"-sha1", "-hmac", "secret"}, "PUT\n\naudio/wav\n\nx-oss-a:1\n/bucket/语音");
  // The signed text has one line each for method, digest, content type and date, followed by the
  // headers and the resource. The headers argument brings its own line break, as "x-oss-a:1\n"
  // does above, so without headers no empty line is left here.
  const std::string dated =
      openssl({"-sha1", "-hmac", "密钥"}, "GET\nmd5==\ntext/plain\nWed, 30 Dec 2026 08:00:00 GMT\n/bucket/a.txt?acl");
  const std::string md5 = openssl({"-md5"}, "语音");
  // Doubled braces become single ones in the Lua text. A nil date, unlike an empty one, stands for
  // the current time. The second may change during the call, so the signature may match the time
  // read before it or the one read after.
  const TestApp app = TestApp::Client(fmt::format(R"(
    local bridge = LuaBridge.CustomerUtil
    equal({{
      bridge.GetAuthorization("PUT", "", "audio/wav", "", "x-oss-a:1\n", "/bucket/语音", "secret", "id"),
      bridge.GetAuthorization("GET", "md5==", "text/plain", "Wed, 30 Dec 2026 08:00:00 GMT", "", "/bucket/a.txt?acl",
        "密钥", "key"),
      bridge.GetBytesMD5 "语音",
    }}, {{ "OSS id:{}", "OSS key:{}", "{}" }})
    local before = bridge.GetUtcGMT()
    local now = bridge.GetAuthorization("PUT", "", "", nil, "", "/b", "secret", "id")
    local after = bridge.GetUtcGMT()
    assert(before:find "^%a%a%a, %d%d %a%a%a %d+ %d%d:%d%d:%d%d GMT$")
    local function signed(date) return "OSS id:" .. bridge.ToHMACSHA1_Base64("secret", "PUT\n\n\n" .. date .. "\n/b") end
    assert(now == signed(before) or now == signed(after)))",
                                                  emptyDate, dated, md5));
  app.Run();
}

TEST_F(DeviceBridge, ComparesVersionsAndForwardsTheLogWithoutReentering) {
  // The comparison asks whether the first version is at least the second: "1.2" equals "1.2.0",
  // and 10 is greater than 9 because parts are compared as numbers. Two registrations make a
  // printed line arrive twice, while FileLog reaches the hook once. What the hook prints itself is
  // not forwarded, or it would call itself without end. One removal more than there were
  // registrations does no harm.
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
  // ScreenShotScale creates the missing folder "new", whereas ScreenShot raises an error for the
  // folder "missing". A negative width is refused, and the camera must not be left drawing into a
  // texture afterwards.
  Lua(R"(
    local camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(1, 0, 0, 1)
    assert(CustomerUtil.ScreenShotScale(folder .. "/new/screen.jpg", 80))
    assert(CustomerUtil.CaptureCamera(folder .. "/camera.jpg", camera, 0, 0, 32, 16))
    assert(not CustomerUtil.CaptureCamera(folder .. "/camera.jpg", camera, 0, 0, -1, 16) and not camera.targetTexture)
    assert(not pcall(CustomerUtil.ScreenShot, folder .. "/missing/screen.png")))");
  // Half of 1080 by 2400 in each direction.
  EXPECT_EQ(Bitmap::Decode(ReadFile(folder / "new/screen.jpg")).Bounds(), (PixelRect{0, 0, 540, 1200}));
  // The last pixel of a 32 by 16 image, so the camera's colour has filled it to the corner. The
  // tolerance allows for JPEG, which does not keep colours exactly.
  EXPECT_THAT(Bitmap::Decode(ReadFile(folder / "camera.jpg")).At(31, 15), IsColor("red", 4));
}

}  // namespace
}  // namespace parlour
