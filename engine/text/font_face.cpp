/*
 * Opens font files in FreeType and HarfBuzz and hands out one face per font, pixel size and style.
 * A request finds or creates the font's family, then the face within it. The face renders a glyph
 * the first time it is asked for and stores it in the family's atlas, which all faces of that font
 * share. File bytes are shared too, and each face keeps its own hold on them.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

#include <fstream>
#include <iterator>

#include "engine/core/exception.h"
#include "engine/core/ref.h"

namespace engine {

namespace {

FT_Library library() {
  static FT_Library instance = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw InvalidOperationException("FreeType could not start");
    return l;
  }();
  return instance;
}

// Rounds 26.6 fixed point to the nearest pixel: 95 gives 1 and 96 (1.5 pixels) gives 2.
int roundedPixels(FT_Pos value) { return int((value + 32) >> 6); }

}  // namespace

FontFace::FontFace(std::shared_ptr<const std::vector<std::uint8_t>> file, int pixelSize, FontStyle style,
                   GlyphAtlas& atlas, bool synthesize)
    : file_(std::move(file)), pixelSize_(pixelSize), style_(style), atlas_(atlas) {
  // FreeType reads from this memory without copying it, so file_ must live as long as face_.
  if (FT_New_Memory_Face(library(), file_->data(), FT_Long(file_->size()), 0, &face_) != 0)
    throw ArgumentException("the font file is not a font FreeType reads", "font");
  // The destructor does not run when a constructor throws, so the face is released by hand here.
  if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0) {
    FT_Done_Face(face_);
    throw ArgumentException("the font has no size " + std::to_string(pixelSize), "fontSize");
  }
  lineHeight_ = roundedPixels(face_->size->metrics.height);
  ascent_ = roundedPixels(face_->size->metrics.ascender);
  if (synthesize && (int(style) & 2)) {
    // A slant of about 12 degrees, the lean of most oblique faces.
    FT_Matrix slant{0x10000, 0x0366A, 0, 0x10000};
    // FreeType applies the transform to each outline glyph as it is loaded, so glyph() needs no
    // slanting step.
    FT_Set_Transform(face_, &slant, nullptr);
  }
  // One 24th of the em in 26.6 pixels: at pixel size 48 the em is about 3072, giving 128, or 2
  // pixels.
  if (synthesize && (int(style) & 1))
    emboldenStrength_ = FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
  // Created after the size is set, because HarfBuzz takes its scale from the face. It holds its
  // own reference to the face.
  shaper_ = hb_ft_font_create_referenced(face_);
  hb_ft_font_set_load_flags(shaper_, FT_LOAD_DEFAULT);
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

const AtlasGlyph& FontFace::glyph(std::uint32_t glyphIndex) {
  // Glyph index in the low 32 bits, pixel size from bit 32, style from bit 56: style 1, size 16,
  // glyph 36 gives 0x0100001000000024. The size must stay below 2^24 to keep clear of the style.
  const std::uint64_t key = std::uint64_t(style_) << 56 | std::uint64_t(pixelSize_) << 32 | glyphIndex;
  if (const AtlasGlyph* known = atlas_.find(key)) return *known;
  const FT_GlyphSlot slot = face_->glyph;
  // Embedded bitmaps are refused for synthesised bold, since only outlines can be widened.
  bool loaded = FT_Load_Glyph(face_, glyphIndex, emboldenStrength_ ? FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT) == 0;
  if (loaded && emboldenStrength_ && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, emboldenStrength_);
  loaded = loaded && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
  // A glyph that fails is stored as an empty one, so later calls find it and do not try again.
  if (!loaded) return atlas_.add(key, nullptr, 0, 0, 0, 0, 0);
  const FT_Bitmap& bitmap = slot->bitmap;
  return atlas_.add(key, bitmap.buffer, bitmap.pitch, int(bitmap.width), int(bitmap.rows), slot->bitmap_left,
                    slot->bitmap_top);
}

// A font with its atlas and its faces; the default font has one file per style.
struct FontFaces::Family {
  // The lookup key; null stands for the default font.
  Font* font;
  Ref<Font> owner;
  std::shared_ptr<const std::vector<std::uint8_t>> files[4];
  // Declared before the faces, which refer to it, so that they are destroyed first.
  GlyphAtlas atlas;
  std::vector<std::unique_ptr<FontFace>> faces;
};

namespace {

std::shared_ptr<const std::vector<std::uint8_t>> readFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InvalidOperationException("the default font is missing: " + path);
  return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                           std::istreambuf_iterator<char>());
}

}  // namespace

FontFaces& FontFaces::instance() {
  static FontFaces faces;
  return faces;
}

FontFaces::Family& FontFaces::family(Font* font) {
  // Done before the search, so a new font at a destroyed font's address cannot match the old
  // family. References to the dropped faces and atlas end here.
  std::erase_if(families_, [](const std::unique_ptr<Family>& f) { return f->owner.destroyed(); });
  for (auto& f : families_)
    if (f->font == font) return *f;
  auto f = std::make_unique<Family>();
  f->font = font;
  f->owner = Ref<Font>(font);
  if (font) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(font->bytes());
    for (auto& file : f->files) file = bytes;
  } else {
    const std::string directory = DEFAULT_FONT_DIRECTORY;
    const char* names[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                            "DejaVuSans-BoldOblique.ttf"};
    // A missing file throws before the family is added, so no partly filled family is kept.
    for (int style = 0; style < 4; ++style) f->files[style] = readFontFile(directory + "/" + names[style]);
  }
  // Families are held by pointer, so references to them and their atlases survive growth of the
  // vector.
  families_.push_back(std::move(f));
  return *families_.back();
}

GlyphAtlas& FontFaces::atlas(Font* font) { return family(font).atlas; }

FontFace& FontFaces::face(Font* font, int pixelSize, FontStyle style) {
  Family& f = family(font);
  for (auto& face : f.faces)
    if (face->pixelSize() == pixelSize && face->style() == style) return *face;
  // A font of the text's own has one file for every style: its styles are synthesised.
  f.faces.push_back(std::make_unique<FontFace>(f.files[int(style) & 3], pixelSize, style, f.atlas, f.font != nullptr));
  return *f.faces.back();
}

}  // namespace engine
