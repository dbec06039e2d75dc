#pragma once
// The content version file of a folder of bundles: every file under it (but the version
// file, its signature and files being written) with its size in kilobytes and its MD5, in
// path order; and, given an Ed25519 private key, the signature beside it.

#include <optional>
#include <string>

namespace abversion {

// The text of "files.txt" for the folder, its first line `version`.
bool ListFolder(const std::string& folder, const std::string& version, std::string& text, std::string& error);

// Writes "files.txt" into the folder and, with a key (a PEM file), "files.txt.sig".
bool WriteVersionFile(const std::string& folder, const std::string& version,
                      const std::optional<std::string>& privateKeyFile, std::string& error);

}  // namespace abversion
