#pragma once
// The glyph source that draws the toolkit's text elements: lays each text out with the text
// generator over its rectangle and samples the atlas of its font and size.

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"

namespace engine {

class FontFace;
struct TextGenerationSettings;

// The settings the text element lays out with over a rectangle of the given size (the
// element's font, size, style, colour, alignment, wrapping, best fit, its pivot and its
// canvas's scale).
TextGenerationSettings generationSettings(const Text& text, Vector2 extents);

class TextGlyphLayout : public ITextGlyphSource {
 public:
  static TextGlyphLayout& instance();

  void PopulateGlyphQuads(const Text& text, VertexHelper& vertexHelper) override;
  Texture* glyphAtlas(const Text& text) override;
  // Marks the text for rebuilding when the atlas of the face it was laid out with grows
  // (for texts that lay themselves out).
  void watchAtlas(const Text& text, FontFace& face);

 private:
  // The texts laid out on each atlas generation: when an atlas grows, the texts laid out on
  // its old size are built again.
  struct Laid {
    Ref<Text> text;
    FontFace* face;
    std::uint64_t generation;
  };
  std::vector<Laid> laid_;
};

}  // namespace engine
