/*
 * Counts the live guards of each thread; the 201st throws before it is counted, as its destructor
 * will not run.
 */
#include "base/error.h"

namespace parlour {
namespace {

constexpr int kMaxNesting = 200;
thread_local int nesting = 0;

}  // namespace

NestingGuard::NestingGuard() {
  if (nesting == kMaxNesting) throw Error("nested more than {} deep", kMaxNesting);
  ++nesting;
}

NestingGuard::~NestingGuard() { --nesting; }

}  // namespace parlour
