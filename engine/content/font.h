#pragma once
// A font file (TrueType or OpenType) kept as bytes; text layout reads it.

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

class Font : public Asset {
 public:
  explicit Font(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
