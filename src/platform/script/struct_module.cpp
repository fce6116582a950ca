/*
 * Turns script values into packed bytes and back, as a format string directs. Parse first makes
 * the format into a list of items that already carry their size, byte order and alignment. Pack,
 * Unpack and Size each walk such a list and take their gaps from GapAt, which keeps their layouts
 * in step. No state outlives a call, and a bad format or value ends it with an Error.
 */
#include "platform/script/struct_module.h"

#include <charconv>

#include "platform/script/script_bytes.h"

namespace parlour {
namespace {

enum class Kind { Signed, Unsigned, Float, Double, Terminated, Characters, Padding };

struct Item {
  Kind kind;
  size_t size;
  std::endian order;
  size_t alignment;

  // The outer remainder makes the gap 0 at an aligned offset: with alignment 4, offset 5 gives 3
  // and offset 8 gives 0. The alignment must be at least 1, which Parse sees to.
  size_t GapAt(size_t offset) const { return (alignment - offset % alignment) % alignment; }
};

// Takes the digits at the front of the format, if there are any, and removes them. "12b" gives 12
// and leaves "b"; "b" gives the fallback and stays whole. A written 0 is a count of its own, which
// is how c0 differs from c.
size_t TakeCount(std::string_view& format, size_t fallback) {
  uint32_t count = 0;
  const auto [end, error] = std::from_chars(format.data(), format.data() + format.size(), count);
  // Without this check a count that overflows would quietly become the fallback.
  if (error == std::errc::result_out_of_range) throw Error("a count in the format is too large");
  format.remove_prefix(end - format.data());
  return error == std::errc() ? count : fallback;
}

std::vector<Item> Parse(std::string_view format) {
  std::vector<Item> items;
  // The order and the largest alignment hold from where they are set until they are set again, so
  // ">h<h" packs one number each way.
  std::endian order = std::endian::native;
  size_t maxAlignment = 1;
  const auto addNumber = [&](Kind kind, size_t size) {
    if (size < 1 || size > 8) throw Error("an integer cannot have {} bytes", size);
    // After "!4" a double is aligned to 4, the smaller of 8 and 4. Before any "!" the limit is 1,
    // so there are no gaps.
    items.push_back({kind, size, order, std::min(size, maxAlignment)});
  };

  while (!format.empty()) {
    const char option = format.front();
    // Small letters come after the capitals in ASCII, so this tells signed from unsigned. It is
    // used by the integer options alone.
    const Kind integer = option >= 'a' ? Kind::Signed : Kind::Unsigned;
    format.remove_prefix(1);
    switch (option) {
      case ' ': break;
      case '<': order = std::endian::little; break;
      case '>': order = std::endian::big; break;
      case '=': order = std::endian::native; break;
      // The lower bound of 1 keeps "!0" from causing a division by zero in GapAt.
      case '!': maxAlignment = std::max<size_t>(TakeCount(format, 8), 1); break;
      case 'b':
      case 'B': addNumber(integer, 1); break;
      case 'h':
      case 'H': addNumber(integer, 2); break;
      case 'i':
      case 'I': addNumber(integer, TakeCount(format, 4)); break;
      case 'l':
      case 'L':
      case 'T': addNumber(integer, 8); break;
      case 'f': addNumber(Kind::Float, 4); break;
      case 'd': addNumber(Kind::Double, 8); break;
      case 's': items.push_back({Kind::Terminated, 0, order, 1}); break;
      case 'c': items.push_back({Kind::Characters, TakeCount(format, 1), order, 1}); break;
      case 'x': items.push_back({Kind::Padding, 1, order, 1}); break;
      default: throw Error("'{}' is not a format option", option);
    }
  }
  return items;
}

// Unsigned is tried first, so that numbers above the int64_t range keep all their bits. A value
// with no fit there goes through int64_t: -1 becomes 64 set bits, of which PackItem writes the low
// ones.
uint64_t BitsOf(const Value& value) {
  const bool isUnsigned = FitOf(value, Convert<uint64_t>::kType) != kNoFit;
  return isUnsigned ? Unbox<uint64_t>(value) : static_cast<uint64_t>(Unbox<int64_t>(value));
}

// For 4 bytes, byte 0 is shifted by 0 in little-endian order and by 24 in big-endian order.
int ShiftOfByte(const Item& item, size_t byte) {
  return static_cast<int>(8 * (item.order == std::endian::little ? byte : item.size - 1 - byte));
}

void PackItem(std::string& bytes, const Item& item, const Value& value) {
  switch (item.kind) {
    case Kind::Float: return AppendNumber(bytes, Unbox<float>(value), item.order);
    case Kind::Double: return AppendNumber(bytes, Unbox<double>(value), item.order);
    case Kind::Terminated:
    case Kind::Characters: {
      const auto* array = Cast<ByteArray>(value.AsObject());
      const std::string text = array ? array->bytes : Unbox<std::string>(value);
      // The size is 0 for s and c0, which therefore take a string of any length.
      if (text.size() < item.size) throw Error("the string is shorter than {} bytes", item.size);
      if (item.kind == Kind::Terminated && text.find('\0') != text.npos) throw Error("the string holds a zero byte");
      // A longer string is cut, so c3 writes "hel" for "hello". The second append uses the
      // comparison as a count: one zero byte after s, none after c.
      bytes.append(text, 0, item.size > 0 ? item.size : text.npos).append(item.kind == Kind::Terminated, '\0');
      return;
    }
    default:
      const uint64_t bits = BitsOf(value);
      for (size_t i = 0; i < item.size; ++i) bytes.push_back(static_cast<char>(bits >> ShiftOfByte(item, i)));
  }
}

std::string Pack(std::span<const Value> arguments) {
  const auto argument = [&](size_t index) { return index < arguments.size() ? arguments[index] : Value(); };
  std::string bytes;
  // The index of the argument in hand, with the format at 0. The catch below reports it counted
  // from 1, so a bad format is argument 1 and the first value argument 2.
  size_t used = 0;
  try {
    for (const Item& item : Parse(Unbox<std::string>(argument(used)))) {
      // Writes the alignment gap, and one more zero byte when the item is padding, which uses up
      // no argument.
      bytes.append(item.GapAt(bytes.size()) + (item.kind == Kind::Padding), '\0');
      if (item.kind != Kind::Padding) PackItem(bytes, item, argument(++used));
    }
  } catch (const Error& error) {
    throw Error("argument {}: {}", used + 1, error.what());
  }
  return bytes;
}

Value UnpackInteger(ByteReader& reader, const Item& item) {
  uint64_t bits = 0;
  // Each byte is widened before the shift, which can be as much as 56 bits.
  for (size_t i = 0; i < item.size; ++i) bits |= uint64_t{reader.Read<uint8_t>()} << ShiftOfByte(item, i);
  // Moving the number to the top and back spreads its sign bit. The single byte 0xFF has 56 spare
  // bits and comes out as -1 when signed, 255 when not.
  const size_t spare = 64 - 8 * item.size;
  return item.kind == Kind::Signed ? Box(static_cast<int64_t>(bits << spare) >> spare) : Box(bits);
}

// Removes the length from the results, so the script gets only the string. With "bc0", the bytes
// 3, a, b, c give "abc" and then the position 5.
size_t TakeLength(Results& results) {
  if (results.empty()) throw Error("c0 needs a length before it");
  const auto length = Unbox<uint32_t>(results.back());
  results.pop_back();
  return length;
}

Results Unpack(std::string_view format, ByteView bytes, int64_t position) {
  Results results;
  ScriptByteReader reader(bytes, position);
  for (const Item& item : Parse(format)) {
    // Positions count from 1 and offsets from 0. The gap is measured from the start of the bytes,
    // not from the position where reading began.
    reader.Take(item.GapAt(reader.Position() - 1));
    switch (item.kind) {
      case Kind::Float: results.push_back(Box(reader.Read<float>(item.order))); break;
      case Kind::Double: results.push_back(Box(reader.Read<double>(item.order))); break;
      case Kind::Padding: reader.Take(1); break;
      case Kind::Characters:
        results.push_back(Box(reader.Take(item.size > 0 ? item.size : TakeLength(results))));
        break;
      case Kind::Terminated: {
        const size_t length = bytes.substr(reader.Position() - 1).find('\0');
        if (length == bytes.npos) throw Error("a string has no end");
        // Takes the zero byte too, so that the next item starts after it, but leaves it out of the
        // result.
        results.push_back(Box(reader.Take(length + 1).substr(0, length)));
        break;
      }
      default: results.push_back(UnpackInteger(reader, item));
    }
  }
  results.push_back(Box(reader.Position()));
  return results;
}

// "!bi" gives 8: one byte, a gap of 3 and an integer of 4. Nothing is added after the last item,
// so "!ib" gives 5.
size_t Size(std::string_view format) {
  size_t size = 0;
  for (const Item& item : Parse(format)) {
    if (item.size == 0) throw Error("s and c0 have no fixed size");
    size += item.GapAt(size) + item.size;
  }
  return size;
}

}  // namespace

void StructModule::Describe(TypeBuilder<StructModule>& type) {
  type.Static("pack", &Pack)

      .Static("unpack", &Unpack, Defaults(1))
      .Names("format, bytes, position")
      .Static("size", &Size)
      .Names("format");
}

}  // namespace parlour
