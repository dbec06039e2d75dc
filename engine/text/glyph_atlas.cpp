#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr int kInitialSize = 256;
constexpr int kMaxSize = 8192;
}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_unique<Texture2D>(kInitialSize, kInitialSize, TextureFormat::Alpha8)) {}

const AtlasGlyph* GlyphAtlas::find(std::uint64_t key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph& GlyphAtlas::add(std::uint64_t key, const std::uint8_t* rows, int pitch, int width, int height,
                                  int left, int top) {
  // Glyphs larger than the largest atlas are left blank rather than overrunning it.
  if (width + 2 > kMaxSize || height + 2 > kMaxSize) width = height = 0;
  for (;;) {
    if (shelfX_ + width + 1 > texture_->width()) {
      shelfX_ = 1;
      shelfY_ += shelfHeight_ + 1;
      shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 <= texture_->height() && shelfX_ + width + 1 <= texture_->width()) break;
    if (texture_->width() >= kMaxSize) {
      width = height = 0;  // Full at the largest size: the glyph stays blank.
      break;
    }
    grow();
  }
  AtlasGlyph glyph{shelfX_, shelfY_, width, height, left, top};
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* source = rows + std::ptrdiff_t(row) * pitch;
    // Texture rows count from the bottom: the bitmap's top row is the highest.
    int y = shelfY_ + height - 1 - row;
    for (int column = 0; column < width; ++column)
      texture_->SetPixel(shelfX_ + column, y, Color(1.0f, 1.0f, 1.0f, float(source[column]) / 255.0f));
  }
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  texture_->Apply();
  return glyphs_[key] = glyph;
}

void GlyphAtlas::grow() {
  int oldWidth = texture_->width();
  int oldHeight = texture_->height();
  std::vector<Color32> old = texture_->GetPixels32();
  auto bigger = std::make_unique<Texture2D>(oldWidth * 2, oldHeight * 2, TextureFormat::Alpha8);
  std::vector<Color32> pixels(std::size_t(oldWidth) * 2 * std::size_t(oldHeight) * 2, Color32(255, 255, 255, 0));
  for (int y = 0; y < oldHeight; ++y)
    std::copy_n(old.begin() + std::ptrdiff_t(y) * oldWidth, oldWidth,
                pixels.begin() + std::ptrdiff_t(y) * oldWidth * 2);
  bigger->SetPixels32(pixels);
  texture_ = std::move(bigger);
  ++generation_;
  // The shelves continue where they were: the new columns to the right of the old shelves
  // stay unused, the rows above are new space.
  shelfX_ = oldWidth * 2;
}

}  // namespace engine
