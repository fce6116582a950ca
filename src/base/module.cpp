/*
 * Looks up a function in a shared object that lies beside the running executable, wherever the
 * working directory is; the handle is never closed, so the function stays valid.
 */
#include "base/module.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/error.h"

namespace parlour {

void* FindModuleEntry(std::string_view module, const char* entry) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(fmt::format("{}.so", module));
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* function = handle ? dlsym(handle, entry) : nullptr;
  if (!function) throw Error("cannot open the module {}: {}", module, dlerror());
  return function;
}

}  // namespace parlour
