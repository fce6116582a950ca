#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "base/bytes.h"
#include "base/color.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf.h"
#include "support/scratch_folder.h"

namespace parlour {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(BaseTest, TextIsRecodedAndMended) {
  EXPECT_EQ(ToUtf16("a中🀄"), u"a中🀄");
  EXPECT_EQ(ToUtf8(u"a中🀄\xD83C"s), "a中🀄\uFFFD");
  EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), "a\uFFFD\uFFFD");
  EXPECT_EQ(DecodeText("\xFF\xFE\x2D\x4E"), "中");
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  for (const char* text : {"", "+-1", "1x", "2147483648"}) EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  EXPECT_EQ(ToHtmlColor(ParseHtmlColor("#f80").value()), "FF8800FF");
  EXPECT_EQ(ParseHtmlColor("#12345"), std::nullopt);
}

// Well-formed stretches are copied whole. Whatever the bytes, the result is that of reading every code point and
// writing it again, and the bytes are UTF-8 when that leaves them as they are: here for each lead byte with seconds and
// thirds at the edges of their ranges, placed in either half of the first sixteen bytes, at the end of a block of
// sixteen and across it, and in a later block, followed by more sequences or by a block of ASCII; the text also ends at
// that block's end, where a sequence may stop short.
TEST(BaseTest, DecodingCopiesWhatIsWellFormed) {
  const auto decodesAsRead = [](std::string_view bytes) {
    const std::string asRead = ToUtf8(ToUtf32(bytes));
    return DecodeUtf8(bytes) == asRead && IsUtf8(bytes) == (asRead == bytes)
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << ToHex(bytes);
  };
  const std::string_view seconds = "\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xFF"sv;
  const std::string_view thirds = "\x41\x80\xBF"sv;
  for (const std::string_view after : {"中🀄 0123456"sv, " 0123456789abcdef"sv}) {
    for (const size_t at : {0, 4, 10, 13, 14, 15, 16, 29, 31}) {
      const std::string ascii = std::string("0123456789abcdef0123456789abcdef").substr(0, at);
      for (int lead = 0; lead < 256; ++lead) {
        for (const char second : seconds) {
          for (const char third : thirds) {
            for (const char fourth : thirds) {
              const std::string bytes = ascii + static_cast<char>(lead) + second + third + fourth + std::string(after);
              ASSERT_TRUE(decodesAsRead(bytes));
              ASSERT_TRUE(decodesAsRead(std::string_view(bytes).substr(0, at / 16 * 16 + 16)));
              ASSERT_TRUE(decodesAsRead(std::string_view(bytes).substr(at, 3)));
            }
          }
        }
      }
    }
  }
  const std::string mixed = "牌局 {\"score\": 123} 🀄\xEF\xBF\xBE\xF4\x8F\xBF\xBF"s + '\0';
  EXPECT_EQ(DecodeUtf8(mixed), mixed);
}

// A long text is decoded in pieces of 256 KiB: a code point, well-formed or not, may fall across the end of a piece.
TEST(BaseTest, DecodingALongTextKeepsWhatFallsAcrossItsPieces) {
  for (const std::string_view sequence : {"中"sv, "🀄"sv, "\xE4\xB8"sv, "\xF0\x9F\x80"sv, "\x80\x80\x80\x80\x80"sv}) {
    for (size_t at = (256 << 10) - 6; at <= (256 << 10) + 1; ++at) {
      const std::string bytes = std::string(at, 'a') + std::string(sequence) + "b";
      EXPECT_EQ(DecodeUtf8(bytes), ToUtf8(ToUtf32(bytes))) << ToHex(sequence) << " at " << at;
    }
  }
}

TEST(BaseTest, EncodingsAndDigestsMatchPublishedValues) {
  EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
  for (const char* text : {"Zm9", "Z=9v", "Zm=v", "Zm9*", "===="}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
  EXPECT_EQ(ToHex(Digest(DigestKind::Md5, "abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Hmac(DigestKind::Sha1, "Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(ToHex(Hmac(DigestKind::Sha1, {}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(BaseTest, AnAtomicFileIsWholeOrAbsent) {
  const ScratchFolder folder;
  WriteFileAtomically(folder / "file", "old");
  AtomicFile(folder / "file").Write("unfinished");
  EXPECT_EQ(ReadFile(folder / "file"), "old");
  WriteFileAtomically(folder / "file", "new");
  EXPECT_EQ(ReadFile(folder / "file"), "new");
  EXPECT_THROW(WriteFileAtomically(folder.Path(), "over a folder"), Error);
  EXPECT_THROW(ReadFile(folder / "file\0.txt"s), Error);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(BaseTest, SafePathsStayInside) {
  for (const auto& path : {"a"s, "a/..b/c.."s}) EXPECT_TRUE(IsSafeRelativePath(path)) << path;
  for (const auto& path : {""s, "/a"s, ".."s, "a/../b"s, "a\0b"s}) EXPECT_FALSE(IsSafeRelativePath(path)) << path;
}

TEST(BaseTest, TheMainThreadLogEventSkipsWorkersAndItsOwnHandlers) {
  std::vector<std::string> main, any;
  const Connection first =
      Log::OnAnyThread().Connect([&](const LogMessage& message) { any.emplace_back(message.text); });
  const Connection second = Log::OnMainThread().Connect([&](const LogMessage& message) {
    main.emplace_back(message.text);
    throw Error("echo");
  });
  std::thread([] { Log::Info("worker"); }).join();
  Log::Warning("main");
  EXPECT_THAT(main, ElementsAre("main"));
  EXPECT_THAT(any, ElementsAre("worker", "main", "echo"));
}

}  // namespace
}  // namespace parlour
