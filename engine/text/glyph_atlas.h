#pragma once
// A texture that the glyph bitmaps of one font are packed into in shelves, one pixel apart. When a glyph no
// longer fits the texture doubles in size, the glyphs keep their pixels, and the generation
// grows: quads laid out before then hold texture coordinates of the old size.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/image/texture2d.h"

namespace engine {

struct AtlasGlyph {
  // The bitmap's place in the atlas, in pixels from the texture's bottom-left corner.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // From the pen position on the baseline to the bitmap's left edge and top edge (up).
  int left = 0;
  int top = 0;
};

class GlyphAtlas {
 public:
  GlyphAtlas();
  Texture2D* texture() const { return texture_.get(); }
  std::uint64_t generation() const { return generation_; }

  // Glyphs are keyed by their face (style and size) and index: one atlas serves every size
  // and style of a font, so that one text mixing them samples one texture.
  const AtlasGlyph* find(std::uint64_t key) const;
  // Copies a bitmap given top row first (`pitch` bytes apart) into the atlas.
  const AtlasGlyph& add(std::uint64_t key, const std::uint8_t* rows, int pitch, int width, int height, int left,
                        int top);

 private:
  void grow();

  std::unique_ptr<Texture2D> texture_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t generation_ = 0;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
};

}  // namespace engine
