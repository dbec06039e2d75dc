#pragma once
// Texts across the boundary: managed strings are UTF-16, native texts UTF-8.

#include <mono/metadata/object.h>

#include <string>
#include <string_view>

namespace scripting {

// Empty for null.
std::string toUtf8(MonoString* text);
// A new string in the current domain.
MonoString* newManagedString(std::string_view utf8);

}  // namespace scripting
