#pragma once
// Whole files read into memory.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False with a reason ("file not found: <path>", "cannot read file: <path>") otherwise.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace engine
