/*
 * Connects a text component to a replaceable glyph source and to the text generator's
 * measurements. The source, one pointer shared by all texts, supplies both the texture and the
 * quads, so the two match. Setters mark what must be rebuilt.
 */
#include "engine/ui/text.h"

#include "engine/core/rect_transform.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_glyph_layout.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// The text layout draws texts unless another source is set.
ITextGlyphSource* glyphs = &TextGlyphLayout::instance();
}  // namespace

Text::Text() : cachedTextGenerator_(std::make_unique<TextGenerator>()) {}
// Defined where TextGenerator is a complete type, which unique_ptr needs in order to delete it.
Text::~Text() = default;

// The pointer is stored without ownership, so the source must outlive its use. Null is accepted:
// texts then have no texture and an empty mesh.
void Text::setGlyphSource(ITextGlyphSource* source) { glyphs = source; }
ITextGlyphSource* Text::glyphSource() { return glyphs; }

Texture* Text::mainTexture() const { return glyphs ? glyphs->glyphAtlas(*this) : nullptr; }

void Text::OnPopulateMesh(VertexHelper& vertexHelper) {
  vertexHelper.Clear();
  if (glyphs) glyphs->PopulateGlyphQuads(*this, vertexHelper);
}

float Text::preferredWidth() const {
  return TextGenerator::PreferredWidth(text(), generationSettings(*this, Vector2()));
}

float Text::preferredHeight() const {
  RectTransform* rect = rectTransform();
  // Height depends on where lines wrap, so the current width is passed in; without a rectangle it
  // is 0.
  return TextGenerator::PreferredHeight(text(),
                                        generationSettings(*this, Vector2(rect ? rect->rect().width : 0.0f, 0.0f)));
}

float Text::pixelsPerUnit() const {
  Canvas* c = canvas();
  // Falls back to 1 without a canvas or with a scale that is not positive.
  return c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
}

void Text::setText(std::string text) {
  // Setting an equal text costs no rebuild, so callers may set it every frame.
  if (text_ == text) return;
  text_ = std::move(text);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::setFont(Ref<Font> font) {
  if (font_ == font) return;
  font_ = std::move(font);
  // A new font can change the texture too, so more than vertices and layout is marked.
  SetAllDirty();
}

void Text::setFontSize(int size) { change(fontSize_, size); }
void Text::setFontStyle(FontStyle style) { change(fontStyle_, style); }
void Text::setLineSpacing(float spacing) { change(lineSpacing_, spacing); }
void Text::setAlignment(TextAnchor alignment) { change(alignment_, alignment); }
void Text::setAlignByGeometry(bool value) { change(alignByGeometry_, value); }
void Text::setSupportRichText(bool value) { change(supportRichText_, value); }
void Text::setResizeTextForBestFit(bool value) { change(resizeTextForBestFit_, value); }
void Text::setResizeTextMinSize(int size) { change(resizeTextMinSize_, size); }
void Text::setResizeTextMaxSize(int size) { change(resizeTextMaxSize_, size); }
void Text::setHorizontalOverflow(HorizontalWrapMode mode) { change(horizontalOverflow_, mode); }
void Text::setVerticalOverflow(VerticalWrapMode mode) { change(verticalOverflow_, mode); }

}  // namespace engine
