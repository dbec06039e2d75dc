#pragma once
// What a material can sample: a texture kept on the CPU or a render target. The drawing layer
// uploads a texture again when its revision changes.

#include <cstdint>

#include "engine/content/asset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture : public Asset {
 public:
  virtual int width() const = 0;
  virtual int height() const = 0;

  FilterMode filterMode() const { return filterMode_; }
  void setFilterMode(FilterMode mode) {
    filterMode_ = mode;
    touch();
  }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    touch();
  }

  // Grows whenever pixels, size or sampling change.
  std::uint64_t revision() const { return revision_; }

 protected:
  void touch() { ++revision_; }

 private:
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
