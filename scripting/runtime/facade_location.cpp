#include "scripting/runtime/facade_location.h"

#include <dlfcn.h>

#include <system_error>

#include "engine/core/exception.h"

namespace scripting {
namespace {

constexpr const char* kFacadeFile = "Facade.dll";

// The folder of the library or program this code was linked into. dladdr names a library by
// the path it was loaded from; the main program it may name by a bare or relative name, so
// the program's own link is read for it.
std::filesystem::path ownFolder() {
  Dl_info info{};
  std::filesystem::path binary;
  if (dladdr(reinterpret_cast<void*>(&facadeCandidates), &info) != 0 && info.dli_fname) binary = info.dli_fname;
  std::error_code error;
  if (!binary.is_absolute()) binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || binary.empty()) return {};
  return binary.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> facadeCandidates() {
  const auto folder = ownFolder();
  if (folder.empty()) return {};
  std::vector<std::filesystem::path> candidates{folder / "gamemodule" / kFacadeFile};
#ifdef SCRIPTING_FACADE_FROM_PROGRAMS
  // The installed layout, relative to the binaries folder ("../lib/gamemodule").
  candidates.push_back((folder / SCRIPTING_FACADE_FROM_PROGRAMS / kFacadeFile).lexically_normal());
#endif
  return candidates;
}

std::string locateFacade() {
  const auto candidates = facadeCandidates();
  std::string tried;
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    tried += (tried.empty() ? "" : ", ") + candidate.string();
  }
  throw engine::Exception("the facade assembly Facade.dll is missing: it is not set and not in " +
                          (tried.empty() ? std::string("the module's folder") : tried));
}

}  // namespace scripting
