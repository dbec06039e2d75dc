#pragma once
// Log texts of host messages that carry credentials: the message as compact JSON with the
// value of every token or credential member replaced by a mask, at any depth, also inside
// text members that hold JSON themselves. Names are matched without regard to letter case:
// a name naming a token, an authorisation, a password, a secret, a credential, a cookie, a
// session or an API key is a credential.

#include <string>
#include <string_view>

#include "module/framework/host_message.h"

namespace Manager {

inline constexpr const char* kMaskedValue = "***";

bool isCredentialName(std::string_view name);
// A copy with every credential member's value masked.
kyFramework::Json maskCredentials(const kyFramework::Json& value);
std::string maskedJsonText(const kyFramework::Json& value);

}  // namespace Manager
