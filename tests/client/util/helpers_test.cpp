/*
 * Calls the client's helpers, mostly from Lua, and holds their results against openssl, md5sum,
 * zbarimg or published vectors where one exists. The cipher tests and the blob test put keys and
 * offsets into the static BuildSettings and clear them before they end, because some checks expect
 * a setting to be absent. The remaining tests cover pointer events, tagged binary values, text,
 * dates and addresses.
 */
#include "base/bytes.h"
#include "base/files.h"
#include "client/util/binary_value.h"
#include "client/util/help_fun.h"
#include "platform/device/build_settings.h"
#include "platform/render/sprite.h"
#include "support/test_app.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

using HelpersTest = UiTest;

TEST_F(HelpersTest, CiphersAgreeWithTheOpensslCommand) {
  const ScratchFolder folder;
  const auto openssl = [&](std::string_view options) {
    // Single DES lies in the legacy provider of OpenSSL 3, so both providers are loaded. The
    // options -a -A give Base64 on one line, which compares directly with what KeshSecurity
    // returns.
    return OutputOf({"sh", "-c",
                     fmt::format("openssl enc -provider legacy -provider default -a -A -in {} {}",
                                 folder.Write("plain", "麻将 tiles"), options)});
  };
  const auto ours = [&](const std::string& call) { return Lua("return " + call).ToString(); };
  // Both calls must come before the settings below: without a build setting or a key argument they
  // raise an error that names what is absent.
  Lua(R"(raises("build setting des", KeshSecurity.Md5Encrypt, "x") raises("_sStrKey", KeshSecurity.Encrypt3DES, "x"))");
  // The key is given as eight characters and the IV as sixteen hex digits. Both stand for the
  // bytes 31 to 38 in hex, which openssl gets as -K and -iv.
  BuildSettings::Set("desKey", "12345678");
  BuildSettings::Set("desIv", "3132333435363738");
  const std::string des = openssl("-des-cbc -K 3132333435363738 -iv 3132333435363738");
  EXPECT_EQ(ours("KeshSecurity.Md5Encrypt('麻将 tiles')"), des);
  // DESEncode answers in hex, so its bytes are turned to Base64 first. The ninth character of the
  // key must change nothing, as the result equals that of 12345678.
  EXPECT_EQ(ToBase64(FromHex(ours("SecurityUtil.DESEncode('麻将 tiles', '123456789')")).value_or("")), des);
  // The hex key is the MD5 digest of "abc", so the password is hashed into the 16 bytes of a
  // two-key triple DES. The mode takes no IV.
  EXPECT_EQ(ours("KeshSecurity.Encrypt3DES('麻将 tiles', 'abc')"),
            openssl("-des-ede -K 900150983cd24fb0d6963f7d28e17f72"));
  // Sixteen letters make the IV, and the same hex written twice makes the 32 bytes of an AES-256
  // key.
  EXPECT_EQ(ToBase64(ours("tostring(SecurityUtils.EncryptData('麻将 tiles', ('a'):rep(32), ('a'):rep(16)))")),
            openssl(fmt::format("-aes-256-cbc -K {0}{0} -iv {0}", ToHex(std::string(16, 'a')))));
  BuildSettings::Clear();
  // Covers the edges: an odd hex digit at the end is ignored, a key of seven characters gives
  // "xxxx", hex that cannot be read gives an empty text and bad Base64 gives nil. In DecryptString
  // each @ starts a hex number in either case, so two of them give "AA", while a text without @
  // comes back unchanged. The last two bytes of the key are 12 * 256 + 161 = 3233, the modulus in
  // the script's note.
  Lua(R"(
    local S, K = SecurityUtil, KeshSecurity
    equal(S.GetMd5HashFromStr "abc", "900150983cd24fb0d6963f7d28e17f72")
    equal(S.DESDecode(S.DESEncode("牌", "12345678") .. "F", "12345678"), "牌")
    equal({S.DESEncode("x", "1234567"), S.DESDecode("zz", "12345678"), S.DecryptBase64 "*"}, {"xxxx", ""})
    equal(K.Decrypt3DES(K.Encrypt3DES("牌", "p", "GBK"), "p", "GBK"), "牌")
    local key = S.EncryptBase64 "\1\17\12\161" -- 0x24c ^ 17 mod 3233 is 65
    equal({S.DecryptString("@24c@24C", key), S.DecryptString("-1", key)}, {"AA", "-1"})
    raises("IV", SecurityUtils.EncryptData, "", ("a"):rep(16), "short")
    raises("byte map", K.EncodeData, Standard.Bytes "a"))");
}

TEST_F(HelpersTest, DigestsAndCiphersMatchPublishedVectors) {
  // The function unhex stays global because the AES check below runs in a separate chunk. Its
  // outer parentheses drop the count that gsub returns as a second value.
  Lua(R"(
    for text, digest in pairs {
      [""] = "d41d8cd98f00b204e9800998ecf8427e", a = "0cc175b9c0f1b6a831c399e269772661",
      ["message digest"] = "f96b697d7cb7938d525a2f31aaf161d0",
      [("1234567890"):rep(8)] = "57edf4a22be3c955ac49da2e2107b67a",
    } do
      equal({SecurityUtil.GetMd5HashFromStr(text), SecurityUtils.Md5(text)}, {digest, digest})
    end
    for text, base64 in pairs { [""] = "", f = "Zg==", fo = "Zm8=", foo = "Zm9v", foob = "Zm9vYg==", foobar = "Zm9vYmFy" } do
      equal({SecurityUtil.EncryptBase64(text), SecurityUtil.DecryptBase64(base64)}, {base64, text})
    end
    function unhex(digits) return (digits:gsub("..", function(pair) return string.char(tonumber(pair, 16)) end)) end)");

  BuildSettings::Set("desKey", "0123456789abcdef");
  BuildSettings::Set("desIv", "1234567890abcdef");
  const auto des = FromBase64(Lua("return KeshSecurity.Md5Encrypt 'Now is the time for all '").ToString());
  BuildSettings::Clear();
  // The text fills three blocks of 8 bytes. The cipher adds a block of padding that the vector
  // does not have, so the comparison stops after 24 bytes; the AES check below stops after 32 for
  // the same reason.
  EXPECT_EQ(ToHex(des.value_or("").substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");

  const std::string aes = Lua(R"(return tostring(SecurityUtils.EncryptData(
    unhex "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
    unhex "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
    unhex "000102030405060708090a0b0c0d0e0f")))")
                              .ToString();
  EXPECT_EQ(ToHex(aes.substr(0, 32)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

  const ScratchFolder folder;
  std::string bytes;
  // The largest product, 199,999 * 7919, still fits an int.
  for (int i = 0; i < 200'000; ++i) bytes += static_cast<char>(i * 7919 >> 3);
  const std::string file = folder.Write("牌.bin", bytes);
  // md5sum prints the 32 digits of the digest before the file's name.
  EXPECT_EQ(Lua(fmt::format("return SecurityUtil.GetMd5HashFromFile '{}'", file)).ToString(),
            OutputOf({"md5sum", file}).substr(0, 32));
}

TEST_F(HelpersTest, TakesKeyAndIvOutOfABlob) {
  Lua(R"(raises("keyBlobOffset", SecurityUtils.DeConfusionKeyIV, "blob"))");
  BuildSettings::Set("keyBlobOffsetPosition", "1");
  BuildSettings::Set("keyBlobOffsetMask", "240");
  // The byte at position 1 is 243, which the mask 240 turns into 3, so the data starts after three
  // bytes. From there key and IV alternate: K, i, k, v and so on. Once the IV has its 16 bytes,
  // the dots fill its places until the key has 32. That takes 63 bytes, so a blob one byte shorter
  // must fail.
  Lua(R"(
    local blob = ".\243." .. "Ki" .. ("kv"):rep(15) .. ("k."):rep(15) .. "Y"
    local key, iv = SecurityUtils.DeConfusionKeyIV(blob)
    equal({ tostring(key), tostring(iv) }, { "K" .. ("k"):rep(30) .. "Y", "i" .. ("v"):rep(15) })
    assert(not pcall(SecurityUtils.DeConfusionKeyIV, blob:sub(1, -2))))");
  BuildSettings::Clear();
}

TEST_F(HelpersTest, AnEventIsPassedOnceToItsNamesakesUnderThePointer) {
  const auto node = [](const char* name) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "Engine.UI.Image"}},
      {{"type": "Engine.EventSystems.EventTrigger"}}]}})",
                       name);
  };
  SpawnCanvas(node("Tile") + "," + node("Other") + "," + node("Tile"));
  // The tap reaches the topmost tile, number 2. Passing the event on then reaches 2 again and 0,
  // but not 1, whose name differs. The listeners pass the event on themselves, so without a stop
  // to nested passing this would never end.
  LuaRoutine(R"(
    local Trigger, canvas, heard = Engine.EventSystems.EventTrigger, Engine.SceneObject.Find("Canvas").transform, {}
    for i = 0, 2 do
      canvas:GetChild(i):GetComponent(Trigger):On(Trigger.Kind.PointerClick):AddListener(function(event)
        table.insert(heard, i)
        HelpFun.PassEvent(event, "click", "")
        HelpFun.PassEvent(event, "pointerClick", "")
      end)
    end
    Routine.WaitFrames()
    tap(canvas:GetChild(2))
    equal(heard, { 2, 2, 0 })

    HelpFun.DeleteAllChild(nil)
    HelpFun.DeleteAllChild(canvas)
    equal(canvas.childCount, 0))");
}

TEST_F(HelpersTest, DecodesTaggedValuesToAnyDepth) {
  // The array announces 8 bytes: tag 7 with a length of 1 and the byte 255, tag 3 with the 16-bit
  // number -2, and a lone tag 7 that is cut short and dropped, which leaves two values. Lists
  // count from 0 here, and reading the 16-bit value as 32 bits gives 0. An array that announces
  // more bytes than follow fails. No way of adding may put an array inside itself, directly or
  // through another, and a refused attempt leaves the list as it was.
  Lua(R"(
    local decode, read = Binary.Parser.Decode, Binary.Extension
    local array = decode "\8\8\0\0\0\7\1\0\255\3\254\255\7"
    equal({array.Kind, #array.Value, read.ToInt16(array.Value[1]), read.ToInt32(array.Value[1])}, {8, 2, -2, 0})
    equal({decode "\7\3\0abc".Size, read.ToString(nil), decode "\1"}, {3, ""})
    raises("UnKnow Type Define:9", decode, "\9\0")
    assert(not pcall(decode, "\8\9\0\0\0\1\1"))
    local outer = Binary.Array.New()
    outer:AddValue(array)
    raises("itself", array.AddValue, array, outer)
    raises("itself", array.AddValue, array, array)
    raises("itself", function() array.Value:Add(outer) end)
    raises("itself", function() array.Value[0] = array end)
    raises("itself", function() array.Value = { outer } end)
    array.Value:Add(Binary.Array.New())
    equal({ #array.Value, #outer.Value, array.Value[2].Kind }, { 3, 1, 8 }))");
  std::string deep;
  // In C++ '\10' is octal, the same tag 8 as above. A level takes 5 bytes, a tag and a length, so
  // the outermost announces 199,999 * 5 bytes and the innermost 0. A decoder that called itself
  // for each level would risk the stack here.
  for (int level = 199'999; level >= 0; --level) AppendNumber(deep += '\10', level * 5);
  EXPECT_EQ(Binary::Parser::Decode(deep)->Size(), 199'999 * 5);
  Step();
}

TEST_F(HelpersTest, AnOutsideReaderReadsTheQrCode) {
  const ScratchFolder folder;
  const Bitmap code = HelpFun::GetQRCodeForUrl("http://example.com/?room=7", 200, 220)->GetTexture()->ToBitmap();
  EXPECT_THAT(OutputOf({"zbarimg", "-q", folder.Write("code.png", code.EncodePng())}),
              testing::HasSubstr("QR-Code:http://example.com/?room=7"));
}

TEST_F(HelpersTest, TextsAnglesDatesAndAddresses) {
  // Separators are single characters in SplitString, and empty pieces are kept. "1.2.3" is no
  // number and gives 0. A month after January 31 is clamped to February 29 in 2024, and 25 hours
  // print as one day and one hour.
  Lua(R"(
    equal(HelpFun.SpliteStr("a,,b", ","):ToTable(), {"a", "", "b"})
    equal(HelpFun.SplitString("一，二;", ";，"):ToTable(), {"一", "二", ""})
    equal(HelpFun.SplitString("a b\tc", ""):ToTable(), {"a b\tc"})
    equal({HelpFun.GetNumberByString "x12.5y", HelpFun.GetNumberByString "v1.2.3"}, {12.5, 0})
    near(HelpFun.GetAngle(Engine.Vector3(0, -1, 0), Engine.Vector3(0, 0, 0)), -90)
    local day = Standard.DateTime(2024, 1, 31)
    equal(day:AddMonths(1):AddSeconds(1.25):Format "yy/M/dd ss.ff", "24/2/29 01.25")
    equal((day:AddHours(25) - day):ToString(), "1.01:00:00")
    equal(Standard.DateTime.Parse "1970-01-02T00:00:00Z".timestamp, 86400)
    local address = Standard.Address "https://example.com/a/b":Resolve "../c?d=1"
    equal({address.port, address.path, address.query}, {443, "/c", "d=1"}))");
}

}  // namespace
}  // namespace parlour
