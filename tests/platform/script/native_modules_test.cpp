/*
 * Tests the native Lua modules pb, struct, cjson and lpeg from scripts. For pb, the protoc tool
 * encodes a message, and the script must both read those bytes and build the same ones. The struct
 * test packs and unpacks against literal bytes, and bad input has to raise an error with a known
 * phrase.
 */
#include "base/files.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using NativeModulesTest = WorldTest;

TEST_F(NativeModulesTest, PbAgreesWithProtoc) {
  const ScratchFolder folder;
  // Field 536870911 is 2^29 - 1, the highest number that protobuf allows, so its tag needs a
  // varint of five bytes.
  folder.Write("m.proto", R"(syntax = "proto2"; message M {
    optional uint64 a = 1; optional int32 b = 2; optional sint64 c = 3; optional fixed32 d = 4; optional sfixed64 e = 5;
    optional float f = 6; optional double g = 7; optional string h = 536870911; })");
  folder.Write("m.txt", R"(a: 18446744073709551615 b: -2 c: -9007199254740993 d: 4294967295 e: -9223372036854775807
    f: 1.5 g: -0.1 h: "东")");
  // The folder is passed as the argument after the script, which sh calls $0, so its path needs no
  // escaping inside the command.
  OutputOf({"sh", "-c", "cd \"$0\" && protoc --encode=M m.proto < m.txt > m.bin", folder.Path()});
  Scripts().SetGlobal("wire", Box(ReadFile(folder / "m.bin")));
  // The rows are in field order, as protoc writes them, because position walks through the wire
  // bytes once and the joined encodings must equal them. Reading has to end at #wire + 1.
  Lua(R"(
    local fields = {
      { 1, 0, pb.encode_varint, pb.decode_varint, 18446744073709551615ULL },
      { 2, 0, pb.encode_varint, pb.decode_signed_varint, -2 },
      { 3, 0, pb.encode_varint, pb.decode_varint, pb.zigzag(-9007199254740993LL) },
      { 4, 5, pb.encode_fixed32, pb.decode_fixed32, 4294967295 },
      { 5, 1, pb.encode_sfixed64, pb.decode_sfixed64, -9223372036854775807LL },
      { 6, 5, pb.encode_float, pb.decode_float, 1.5 },
      { 7, 1, pb.encode_double, pb.decode_double, -0.1 },
      { 536870911, 2, pb.encode_bytes, pb.decode_bytes, "东" },
    }
    local encoded, position = "", 1
    for _, row in ipairs(fields) do
      local field, wireType, encode, decode, value = unpack(row)
      encoded = encoded .. pb.encode_tag(field, wireType) .. encode(value)
      local gotField, gotType, start = pb.decode_tag(wire, position)
      position = pb.skip(wire, start, gotType)
      equal({ gotField, gotType, decode(wire, start) }, { field, wireType, value, position })
    end
    equal({ encoded, position, pb.unzigzag(fields[3][5]) }, { wire, #wire + 1, -9007199254740993LL })

    raises("out of range", pb.decode_varint, "\128")
    raises("longer than", pb.decode_varint, ("\255"):rep(11))
    raises("out of range", pb.decode_bytes, pb.encode_varint(-1) .. "x")
    raises("out of range", pb.decode_fixed32, "abcd", 0)
  )");
}

TEST_F(NativeModulesTest, StructPacksAndUnpacks) {
  // In the first row 255, 254 is -2 in big-endian order, and "<" then switches the order for the
  // three bytes of -3. In the last row "!4" pads the single byte with three zeros before the I.
  // Unpack also returns the position after the data, hence the appended #bytes + 1. "c0" takes its
  // length from the value before it.
  Lua(R"(
    local struct = require "struct"
    for _, row in ipairs {
      { ">hH<i3", "\255\254\1\2\253\255\255", -2, 258, -3 },
      { ">L l", "\255\255\255\255\255\255\255\255\128\0\0\0\0\0\0\1", 18446744073709551615ULL, -9223372036854775807LL },
      { ">f<d", "\63\192\0\0\0\0\0\0\0\0\0\192", 1.5, -2 },
      { "<!4 b I x s c2", "\1\0\0\0\2\0\0\0\0ab\0cd", 1, 2, "ab", "cd" },
    } do
      local format, bytes = row[1], row[2]
      equal(struct.pack(format, unpack(row, 3)), bytes)
      row[#row + 1] = #bytes + 1
      equal({ struct.unpack(format, bytes) }, { unpack(row, 3) })
    end
    equal({ struct.unpack("Bc0", "-" .. struct.pack("Bc0", 2, "ab") .. "c", 2) }, { "ab", 5 })
    equal({ struct.size "!bd", struct.size "bdc3" }, { 16, 12 })

    raises("out of range", struct.unpack, "I", "abc")
    raises("no end", struct.unpack, "s", "abc")
    raises("argument 3", struct.pack, "bb", 1)
    raises("shorter", struct.pack, "c4000000000", "a")
    raises("cannot have 9 bytes", struct.size, "i9")
  )");
}

TEST_F(NativeModulesTest, JsonAndPatternsAreThere) {
  // The match returns 3, the position after both letters.
  Lua(R"(
    equal({ require "cjson".decode '{"a":[1]}', require "lpeg".match(lpeg.P "a" ^ 1, "aab") }, { { a = { 1 } }, 3 })
    equal(require "cjson.safe".decode "{", nil)
    raises("Expected", cjson.decode, "{")
  )");
}

}  // namespace
}  // namespace parlour
