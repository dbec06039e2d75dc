#pragma once
// Log texts of host messages that carry credentials: the message as compact JSON with the
// value of every token or credential member replaced by a mask, at any depth, also inside
// text members that hold JSON themselves. A name is read as its word parts (split at
// punctuation and camel-case steps, without regard to letter case): one naming a token, an
// authorisation, a password, a secret, a credential, a cookie or a signature, a pair such as
// "access key", "API key" or "session id", or the name "session" alone, makes it a
// credential; a word that merely contains one ("author", "sessionCount") does not.

#include <string>
#include <string_view>

#include "module/framework/host_message.h"

namespace Manager {

inline constexpr const char* kMaskedValue = "***";

bool isCredentialName(std::string_view name);
// A copy with every credential member's value masked.
kyFramework::Json maskCredentials(const kyFramework::Json& value);
std::string maskedJsonText(const kyFramework::Json& value);
// The request header message's text: as maskedJsonText, and a "msg" that is a text but not
// a JSON object or array (a header written as plain text, whose names cannot be read) is
// masked whole.
std::string maskedRequestHeaderText(const kyFramework::Json& message);

}  // namespace Manager
