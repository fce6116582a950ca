/*
 * Hands out the date, span and stream types as one TypeList.
 */
#include "platform/standard/standard_types.h"

#include "platform/standard/date_time.h"
#include "platform/standard/stream.h"

namespace parlour {

TypeList StandardTypes() { return kTypeList<DateTime, TimeSpan, Stream>; }

}  // namespace parlour
