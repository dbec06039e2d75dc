#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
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

int roundedPixels(FT_Pos value) { return int((value + 32) >> 6); }

}  // namespace

FontFace::FontFace(std::shared_ptr<const std::vector<std::uint8_t>> file, int pixelSize)
    : file_(std::move(file)), pixelSize_(pixelSize) {
  if (FT_New_Memory_Face(library(), file_->data(), FT_Long(file_->size()), 0, &face_) != 0)
    throw ArgumentException("the font file is not a font FreeType reads", "font");
  if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0) {
    FT_Done_Face(face_);
    throw ArgumentException("the font has no size " + std::to_string(pixelSize), "fontSize");
  }
  lineHeight_ = roundedPixels(face_->size->metrics.height);
  ascent_ = roundedPixels(face_->size->metrics.ascender);
  shaper_ = hb_ft_font_create_referenced(face_);
  hb_ft_font_set_load_flags(shaper_, FT_LOAD_DEFAULT);
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

const AtlasGlyph& FontFace::glyph(std::uint32_t glyphIndex) {
  if (const AtlasGlyph* known = atlas_.find(glyphIndex)) return *known;
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0)
    return atlas_.add(glyphIndex, nullptr, 0, 0, 0, 0, 0);
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  return atlas_.add(glyphIndex, bitmap.buffer, bitmap.pitch, int(bitmap.width), int(bitmap.rows),
                    slot->bitmap_left, slot->bitmap_top);
}

struct FontFaces::Entry {
  Font* font;
  Ref<Font> owner;
  std::unique_ptr<FontFace> face;
};

FontFaces& FontFaces::instance() {
  static FontFaces faces;
  return faces;
}

FontFace& FontFaces::face(Font* font, int pixelSize) {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->owner.destroyed(); });
  if (!font && !defaultFile_) {
    std::ifstream in(DEFAULT_FONT_FILE, std::ios::binary);
    if (!in) throw InvalidOperationException(std::string("the default font is missing: ") + DEFAULT_FONT_FILE);
    defaultFile_ = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                    std::istreambuf_iterator<char>());
  }
  for (auto& entry : entries_)
    if (entry->font == font && entry->face->pixelSize() == pixelSize) return *entry->face;
  auto bytes = font ? std::make_shared<const std::vector<std::uint8_t>>(font->bytes()) : defaultFile_;
  auto face = std::make_unique<FontFace>(bytes, pixelSize);
  entries_.push_back(std::make_unique<Entry>(Entry{font, Ref<Font>(font), std::move(face)}));
  return *entries_.back()->face;
}

}  // namespace engine
