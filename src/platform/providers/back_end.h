#pragma once

#include <functional>
#include <string_view>

namespace parlour {

/// Whether the build setting says "sandbox". Anything but that and "none" is logged as an error.
bool WantsSandbox(std::string_view setting);

/// For a back end's answers, which must not come inside the call that asked.
void InNextFrame(std::function<void()> work);

}  // namespace parlour
