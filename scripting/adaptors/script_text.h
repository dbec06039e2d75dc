#pragma once
// The text of a script object as the adaptors give it: the object's own ToString when a
// script class overrides it, else the script type's full name.

#include <mono/metadata/object.h>

#include <string>

namespace scripting {

// Inside the object's domain; "null" for null.
std::string scriptObjectText(MonoObject* object);

}  // namespace scripting
