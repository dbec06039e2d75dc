#pragma once
// Reading members of the host's game-init message: a member counts when it is present and
// its text is not blank (neither empty nor white space only). A member that is not a text
// reads as its JSON text.

#include <optional>
#include <string>

#include "module/framework/host_message.h"

namespace Manager {

std::optional<std::string> gameDataMember(const kyFramework::Json& data, const char* name);

}  // namespace Manager
