#pragma once
// Text or raw bytes from a bundle (the game-script assembly travels as one).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  explicit TextAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // The bytes as UTF-8 text.
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
