#pragma once
// Text resources built into the module by name, as opposed to assets of content bundles: what
// the embedding program (or a test) puts in place before a game asks for it.

#include <optional>
#include <string>

namespace engine::BuiltinText {

// Puts a resource in place, replacing one of the same name.
void Set(const std::string& name, std::string text);
void Remove(const std::string& name);
// The resource's text; none when nothing of that name is in place.
std::optional<std::string> Load(const std::string& name);

}  // namespace engine::BuiltinText
