#pragma once
// Files that the packer makes itself, so that fixtures need no binary files in the
// repository: {"generate": {...}} in place of "file".
//   {"image": "png" | "jpeg", "width": 4, "height": 2, "color": [r, g, b, a]}
//     a solid image; "pattern": "checker" alternates color and "color2" per pixel
//   {"sound": "wav", "frames": 441, "channels": 1, "rate": 44100, "frequency": 440}
//     a sine tone (16-bit PCM)
//   {"text": "..."} and {"bytes": [0, 1, 2]} for small literal payloads

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace abpack {

// False with the reason for a description it does not know.
bool GenerateFile(const nlohmann::ordered_json& spec, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace abpack
