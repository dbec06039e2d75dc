#pragma once
// Writes one bundle archive: "bundle.json" and the asset files, with fixed times so that the
// same input always gives the same bytes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace abpack {

struct ArchiveEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// False with the reason in error.
bool WriteArchive(const std::string& path, const std::vector<ArchiveEntry>& entries, std::string& error);

}  // namespace abpack
