/*
 * Describes the tracking flag as a property that has no setter.
 */
#include "platform/scene/tracked_reference.h"

namespace parlour {

void TrackedReference::Describe(TypeBuilder<TrackedReference, Object>& type) {
  type.Property("isTracked", &TrackedReference::IsTracked);
}

}  // namespace parlour
