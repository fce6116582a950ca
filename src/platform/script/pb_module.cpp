#include "platform/script/pb_module.h"

#include "base/bytes.h"
#include "platform/script/script_bytes.h"

namespace parlour {
namespace {

constexpr uint32_t kMaxFieldNumber = (1u << 29) - 1;
enum class WireType { Varint = 0, Fixed64 = 1, Delimited = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

template <class Integer>
std::string EncodeVarint(Integer number) {
  std::string bytes;
  AppendVarint(bytes, static_cast<uint64_t>(number));
  return bytes;
}

template <class Number>
std::string EncodeFixed(Number number) {
  std::string bytes;
  AppendNumber(bytes, number);
  return bytes;
}

std::string EncodeTag(uint32_t field, uint8_t wireType) {
  if (field == 0 || field > kMaxFieldNumber) throw Error("{} is not a field number", field);
  if (wireType > static_cast<int>(WireType::Fixed32)) throw Error("{} is not a wire type", wireType);
  return EncodeVarint(field << 3 | wireType);
}

std::string EncodeBytes(ByteView bytes) { return EncodeVarint(bytes.size()).append(bytes); }

uint64_t Zigzag(int64_t number) { return static_cast<uint64_t>(number) << 1 ^ static_cast<uint64_t>(number >> 63); }
int64_t Unzigzag(uint64_t number) { return static_cast<int64_t>(number >> 1 ^ (0 - (number & 1))); }

template <class Integer>
std::pair<Integer, size_t> DecodeVarint(ByteView bytes, int64_t position) {
  ScriptByteReader reader(bytes, position);
  const auto number = static_cast<Integer>(reader.ReadVarint());
  return {number, reader.Position()};
}

template <class Number>
std::pair<Number, size_t> DecodeFixed(ByteView bytes, int64_t position) {
  ScriptByteReader reader(bytes, position);
  const auto number = reader.Read<Number>();
  return {number, reader.Position()};
}

std::tuple<uint64_t, int, size_t> DecodeTag(ByteView bytes, int64_t position) {
  const auto [tag, next] = DecodeVarint<uint64_t>(bytes, position);
  if (tag >> 3 == 0 || tag >> 3 > kMaxFieldNumber) throw Error("{} is not a field number", tag >> 3);
  return {tag >> 3, tag & 7, next};
}

std::pair<std::string_view, size_t> DecodeBytes(ByteView bytes, int64_t position) {
  ScriptByteReader reader(bytes, position);
  const std::string_view content = reader.Take(reader.ReadVarint());
  return {content, reader.Position()};
}

/// The position after the value of a field whose tag has been read.
size_t Skip(ByteView bytes, int64_t position, int wireType) {
  switch (static_cast<WireType>(wireType)) {
    case WireType::Varint: return DecodeVarint<uint64_t>(bytes, position).second;
    case WireType::Fixed64: return DecodeFixed<uint64_t>(bytes, position).second;
    case WireType::Delimited: return DecodeBytes(bytes, position).second;
    case WireType::Fixed32: return DecodeFixed<uint32_t>(bytes, position).second;
    default: throw Error("cannot skip wire type {}", wireType);
  }
}

template <class Number>
void DescribeFixed(TypeBuilder<PbModule>& type, std::string_view encode, std::string_view decode) {
  type.Static(encode, &EncodeFixed<Number>).Static(decode, &DecodeFixed<Number>, Defaults(1));
}

}  // namespace

void PbModule::Describe(TypeBuilder<PbModule>& type) {
  type.Static("encode_varint", &EncodeVarint<int64_t>)
      .Names("number")
      .Static("encode_varint", &EncodeVarint<uint64_t>)
      .Names("number")
      .Static("decode_varint", &DecodeVarint<uint64_t>, Defaults(1))
      .Names("bytes, position")
      .Static("decode_signed_varint", &DecodeVarint<int64_t>, Defaults(1))
      .Names("bytes, position")
      .Static("zigzag", &Zigzag)
      .Names("number")
      .Static("unzigzag", &Unzigzag)
      .Names("number")
      .Static("encode_tag", &EncodeTag)
      .Names("field, wireType")
      .Static("decode_tag", &DecodeTag, Defaults(1))
      .Names("bytes, position")
      .Static("encode_bytes", &EncodeBytes)
      .Names("bytes")
      .Static("decode_bytes", &DecodeBytes, Defaults(1))
      .Names("bytes, position")
      .Static("skip", &Skip)
      .Names("bytes, position, wireType");
  DescribeFixed<uint32_t>(type, "encode_fixed32", "decode_fixed32");
  DescribeFixed<int32_t>(type, "encode_sfixed32", "decode_sfixed32");
  DescribeFixed<uint64_t>(type, "encode_fixed64", "decode_fixed64");
  DescribeFixed<int64_t>(type, "encode_sfixed64", "decode_sfixed64");
  DescribeFixed<float>(type, "encode_float", "decode_float");
  DescribeFixed<double>(type, "encode_double", "decode_double");
}

}  // namespace parlour
