/*
 * Makes Function objects callable from scripts by binding the call operator to Apply.
 */
#include "platform/meta/function.h"

#include "platform/meta/describe.h"

namespace parlour {

void Function::Describe(TypeBuilder<Function, Object>& type) { type.Operator(Operator::Call, &Function::Apply); }

}  // namespace parlour
