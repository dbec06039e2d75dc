#pragma once
// Where the game scripts may change the file system: the persistent data root, the shipped
// content root and the content-bundle root of the running game. Scripts come from content
// that an update can download, so the file and directory helpers write, move and delete
// only below these roots; reading is not limited.

#include <filesystem>
#include <string>

namespace kyFramework {

// The path made absolute, with "." and ".." and symbolic links of its existing part
// resolved.
std::filesystem::path resolvedPath(const std::string& path);
// True when the path lies strictly below one of the roots (a root itself is not inside).
bool insideGameRoots(const std::string& path);
// True when the path, once resolved, lies strictly below the resolved root: a symbolic link
// below the root that points out of it leaves it.
bool resolvesBelow(const std::string& path, const std::string& root);
// Throws UnauthorizedAccessException "Access to the path "<path>" is denied." unless the path
// lies inside the roots.
void requireInsideGameRoots(const std::string& path);

}  // namespace kyFramework
