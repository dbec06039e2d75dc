/*
 * Turns a text element's properties into generator settings, lays the text out through its own
 * cached generator and hands the quads to the mesh being built. A single shared instance also
 * remembers the atlas generation each text was laid out on. Each new registration compares those
 * records with the atlases and marks outdated texts for rebuilding.
 */
#include "engine/text/text_glyph_layout.h"

#include "engine/core/rect_transform.h"
#include "engine/text/font_face.h"
#include "engine/text/text_generator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

TextGenerationSettings generationSettings(const Text& text, Vector2 extents) {
  TextGenerationSettings settings;
  settings.font = text.font().tryGet();
  settings.fontSize = text.fontSize();
  settings.fontStyle = text.fontStyle();
  settings.richText = text.supportRichText();
  settings.lineSpacing = text.lineSpacing();
  settings.textAnchor = text.alignment();
  settings.horizontalOverflow = text.horizontalOverflow();
  settings.verticalOverflow = text.verticalOverflow();
  settings.generationExtents = extents;
  // Without a rect transform the pivot stays at the default centre; without a canvas the scale
  // stays 1.
  if (RectTransform* rect = text.rectTransform()) settings.pivot = rect->pivot();
  settings.color = Color32::FromColor(text.color());
  if (Canvas* canvas = text.canvas()) settings.scaleFactor = canvas->scaleFactor();
  settings.resizeTextForBestFit = text.resizeTextForBestFit();
  settings.resizeTextMinSize = text.resizeTextMinSize();
  settings.resizeTextMaxSize = text.resizeTextMaxSize();
  return settings;
}

namespace {

Vector2 rectSize(const Text& text) {
  if (RectTransform* rect = text.rectTransform()) return Vector2(rect->rect().width, rect->rect().height);
  return {};
}

}  // namespace

TextGlyphLayout& TextGlyphLayout::instance() {
  static TextGlyphLayout layout;
  return layout;
}

void TextGlyphLayout::PopulateGlyphQuads(const Text& text, VertexHelper& vertexHelper) {
  TextGenerator& generator = text.cachedTextGenerator();
  generator.Populate(text.text(), generationSettings(text, rectSize(text)));
  const std::vector<UIVertex>& verts = generator.verts();
  // Adding to i keeps the test right for an empty layout, where size() - 3 would wrap around.
  for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
    const UIVertex quad[4] = {verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
    vertexHelper.AddUIVertexQuad(quad);
  }
  // Must follow Populate, which sets the face.
  watchAtlas(text, *generator.face());
}

Texture* TextGlyphLayout::glyphAtlas(const Text& text) {
  return FontFaces::instance().atlas(text.font().tryGet()).texture();
}

void TextGlyphLayout::watchAtlas(const Text& text, FontFace& face) {
  // Dropping the text's own entry keeps one record per text and spares it being marked dirty for
  // growth its own layout caused.
  std::erase_if(laid_, [&](const Laid& entry) { return !entry.text.alive() || entry.text.tryGet() == &text; });
  for (Laid& entry : laid_) {
    if (entry.face->atlas().generation() == entry.generation) continue;
    // Storing the new generation marks each text once per growth.
    entry.generation = entry.face->atlas().generation();
    entry.text.get()->SetVerticesDirty();
  }
  laid_.push_back({Ref<Text>(const_cast<Text*>(&text)), &face, face.atlas().generation()});
}

}  // namespace engine
