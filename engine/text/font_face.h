#pragma once
// One font file at one pixel size, opened in FreeType (glyph outlines, bitmaps, metrics) and
// in HarfBuzz (shaping with the font's kerning and ligatures), rendering its glyphs into the
// atlas of its font.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/text.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

class FontFace {
 public:
  // Throws ArgumentException when the bytes are no font FreeType reads.
  // `synthesize` draws the style from a file that has none: bold by widening the outlines,
  // italic by slanting them.
  FontFace(std::shared_ptr<const std::vector<std::uint8_t>> file, int pixelSize, FontStyle style, GlyphAtlas& atlas,
           bool synthesize = false);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixelSize() const { return pixelSize_; }
  // Whole pixels, from the font's size metrics: the distance between baselines, and the
  // baseline's distance from the line's top.
  int lineHeight() const { return lineHeight_; }
  int ascent() const { return ascent_; }
  hb_font_t* shaper() const { return shaper_; }
  FontStyle style() const { return style_; }
  // Pixels a synthesised bold adds to every advance.
  float extraAdvance() const { return emboldenStrength_ / 64.0f; }
  GlyphAtlas& atlas() { return atlas_; }

  // The glyph's bitmap in the atlas, rendered on first use.
  const AtlasGlyph& glyph(std::uint32_t glyphIndex);

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> file_;
  int pixelSize_;
  FontStyle style_;
  FT_Face face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  int lineHeight_ = 0;
  int ascent_ = 0;
  long emboldenStrength_ = 0;  // 26.6 pixels; 0 unless bold is synthesised.
  GlyphAtlas& atlas_;
};

// The faces of the process, one per font, style and pixel size, and one atlas per font. The
// default font (DejaVu Sans, with its bold and oblique files) serves texts that name none; a
// font of the text's own draws every style with its one file.
class FontFaces {
 public:
  static FontFaces& instance();
  // `font` null means the default font. Faces of fonts destroyed since are let go.
  FontFace& face(Font* font, int pixelSize, FontStyle style = FontStyle::Normal);
  GlyphAtlas& atlas(Font* font);

 private:
  struct Family;
  Family& family(Font* font);
  std::vector<std::unique_ptr<Family>> families_;
};

}  // namespace engine
