#pragma once
// Text resources built into the module by name, as opposed to assets of content bundles: what
// the embedding program (or a test) puts in place before a game asks for it, either one by
// one or as a folder holding one file "<name>.txt" per resource.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::BuiltinText {

// The largest resource file read from the folder; a larger one is refused.
inline constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;

// Puts a resource in place, replacing one of the same name.
void Set(const std::string& name, std::string text);
void Remove(const std::string& name);
// The folder looked in for a name nothing was Set for; empty for none.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();
// The resource's text; none when nothing of that name is in place, when its file cannot be
// read or is larger than kMaxFileBytes (with an error line naming it), or when the name is
// not a plain file name (empty, ".", "..", or holding a path separator or a NUL).
std::optional<std::string> Load(const std::string& name);

}  // namespace engine::BuiltinText
