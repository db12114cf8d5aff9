#include "plot/plplot/PlplotLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "structures/Failure.h"

namespace tolm {
namespace {

constexpr const char* libraryName = "libplplot.so.17";

// The library's functions, or what went wrong in loading them.
struct Loaded {
  std::optional<PlplotLibrary> library;
  std::string error;
};

Loaded load() {
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {std::nullopt, dlerror()};
  PlplotLibrary library{};
#define TOLM_PLPLOT_LOAD(name)                                              \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  if (library.name == nullptr) return {std::nullopt, std::string(libraryName) + ": no " #name};
  TOLM_PLPLOT_FUNCTIONS(TOLM_PLPLOT_LOAD)
#undef TOLM_PLPLOT_LOAD
  library.plGetDrvDir = reinterpret_cast<const char* (*)()>(dlsym(handle, "plGetDrvDir"));
  if (library.plGetDrvDir == nullptr)
    return {std::nullopt, std::string(libraryName) + ": no plGetDrvDir"};
  return {library, {}};
}

}  // namespace

const PlplotLibrary& plplotLibrary() {
  static const Loaded loaded = load();
  if (!loaded.library)
    throw Failure(FailureKind::DeviceUnavailable,
                  "plots need PLplot (Debian package libplplot17), which could not be loaded: " +
                      loaded.error);
  return *loaded.library;
}

}  // namespace tolm
