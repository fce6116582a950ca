#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The module "struct": pack(format, ...), unpack(format, bytes, position = 1) and size(format). unpack returns the
/// values and then the position after them. A format is a row of these, with blanks anywhere:
///   <  >  =     little-endian, big-endian, native (the default)
///   ![n]        align each number to its size, but to n at most (8 without n; the default is 1)
///   b B h H     integers of 1 and 2 bytes; a capital is unsigned
///   i[n] I[n]   integers of n bytes, from 1 to 8 (4 without n)
///   l L T       integers of 8 bytes
///   f d         floats of 4 and 8 bytes
///   s           a string that ends in a zero byte
///   c[n]        a string of n bytes (1 without n); c0 packs the whole string, and unpacks as many bytes as the number
///               read just before it, which it replaces
///   x           a zero byte
/// An integer too large for its place is cut to its low bytes.
class StructModule {
  PARLOUR_STATIC_CLASS(StructModule, "struct");
};

}  // namespace parlour
