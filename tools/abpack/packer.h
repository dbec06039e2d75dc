#pragma once
// Packs the bundles of a description (see docs/bundles.md, "Packing") from a source folder
// into an output folder, and the manifest bundle "ab" unless the description says not to.

#include <string>

namespace abpack {

// False with the reason in error; nothing is written for a description that is refused.
bool Pack(const std::string& descriptionPath, const std::string& sourceDir, const std::string& outputDir,
          std::string& error);

}  // namespace abpack
