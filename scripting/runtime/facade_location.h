#pragma once
// Where the facade assembly is found when the host names none: in the folder "gamemodule"
// beside the binary that holds the script host (libgamemodule.so, or a program linked with
// the layers), or, for a program installed in the binaries folder, in the library folder's
// "gamemodule". Nothing of the build's own folders is remembered: a moved tree finds its
// facade the same way.

#include <filesystem>
#include <string>
#include <vector>

namespace scripting {

// The places looked in, in order.
std::vector<std::filesystem::path> facadeCandidates();

// The first candidate that exists; throws engine::Exception naming every place looked in.
std::string locateFacade();

}  // namespace scripting
