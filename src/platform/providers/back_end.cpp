/*
 * Checks a build setting for the sandbox back end, and puts off work to a later frame by running
 * it as a routine in the current world.
 */
#include "platform/providers/back_end.h"

#include "base/log.h"
#include "platform/device/build_settings.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

Routine RunNextFrame(std::function<void()> work) {
  // Suspends before the work, which so never runs inside the caller's call.
  co_await NextFrame();
  work();
}

}  // namespace

bool WantsSandbox(std::string_view setting) {
  const std::string name = BuildSettings::Get(setting, "none");
  if (name != "none" && name != "sandbox") Log::Error("there is no {} back end \"{}\"", setting, name);
  return name == "sandbox";
}

void InNextFrame(std::function<void()> work) { World::Current().StartRoutine(RunNextFrame(std::move(work))); }

}  // namespace parlour
