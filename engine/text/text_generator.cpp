#include "engine/text/text_generator.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/bidi.h"
#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf16.h"

namespace engine {

namespace {

struct ShapedGlyph {
  std::uint32_t index;
  int unit;         // The UTF-16 unit its cluster starts at.
  float inCluster;  // From the cluster's left edge to the glyph's origin.
  float xOffset;
  float yOffset;
  FontFace* face;
};

struct Line {
  int start;
  int end;               // Past the last unit shown; a line's ending '\n' lies outside.
  int next;              // Where the following line starts.
  float width = 0.0f;    // Without trailing spaces.
  float advance = 0.0f;  // With them.
  int height = 0;        // The tallest face's line height on the line.
  int ascent = 0;
};

bool isSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == 0x3000; }

FontStyle styleOf(const RichTextUnit& unit) { return FontStyle((unit.bold ? 1 : 0) | (unit.italic ? 2 : 0)); }

// Right-to-left runs are shaped with FriBidi's mirrored characters, so HarfBuzz must not
// mirror them a second time.
hb_unicode_funcs_t* unicodeWithoutMirroring() {
  static hb_unicode_funcs_t* funcs = [] {
    hb_unicode_funcs_t* f = hb_unicode_funcs_create(hb_unicode_funcs_get_default());
    hb_unicode_funcs_set_mirroring_func(
        f, [](hb_unicode_funcs_t*, hb_codepoint_t unicode, void*) { return unicode; }, nullptr, nullptr);
    hb_unicode_funcs_make_immutable(f);
    return f;
  }();
  return funcs;
}

// The text shaped run by run (a '\n', a tag, a change of size, style or direction ends one):
// the glyphs in the order of their clusters in the text and the advance of every UTF-16
// unit, a whole cluster's advance on its first unit, tags taking none.
struct Shaped {
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> advances;
  std::vector<FontFace*> faces;  // Each unit's face; none for tags and line ends.
};

Shaped shape(const std::u16string& text, const std::vector<RichTextUnit>& units, const BidiLevels& bidi, Font* font) {
  Shaped out;
  out.advances.assign(text.size(), 0.0f);
  out.faces.assign(text.size(), nullptr);
  const std::u16string mirrored = mirrorRightToLeft(text, bidi);
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  auto sameRun = [&](std::size_t a, std::size_t b) {
    return !units[b].hidden && text[b] != u'\n' && units[a].size == units[b].size &&
           styleOf(units[a]) == styleOf(units[b]) && bidi.levels[a] == bidi.levels[b];
  };
  std::size_t start = 0;
  while (start < text.size()) {
    if (units[start].hidden || text[start] == u'\n') {
      ++start;
      continue;
    }
    std::size_t end = start + 1;
    while (end < text.size() && sameRun(start, end)) ++end;
    FontFace& face = FontFaces::instance().face(font, std::max(1, units[start].size), styleOf(units[start]));
    const bool rightToLeft = bidi.levels[start] & 1;
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_unicode_funcs(buffer.get(), unicodeWithoutMirroring());
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(mirrored.data()), int(mirrored.size()),
                        unsigned(start), int(end - start));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.shaper(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // HarfBuzz gives the glyphs left to right; a right-to-left run's clusters come last first.
    const std::size_t first = out.glyphs.size();
    float inCluster = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
      int unit = int(info[i].cluster);
      if (i > 0 && info[i - 1].cluster != info[i].cluster) inCluster = 0.0f;
      const float advance = float(position[i].x_advance) / 64.0f + face.extraAdvance();
      out.glyphs.push_back({info[i].codepoint, unit, inCluster, float(position[i].x_offset) / 64.0f,
                            float(position[i].y_offset) / 64.0f, &face});
      out.advances[std::size_t(unit)] += advance;
      inCluster += advance;
    }
    if (rightToLeft) std::reverse(out.glyphs.begin() + long(first), out.glyphs.end());
    for (std::size_t u = start; u < end; ++u) out.faces[u] = &face;
    start = end;
  }
  return out;
}

float visibleWidth(const std::u16string& text, const std::vector<float>& advances, int start, int end) {
  while (end > start && isSpace(text[std::size_t(end - 1)])) --end;
  float width = 0.0f;
  for (int i = start; i < end; ++i) width += advances[std::size_t(i)];
  return width;
}

// Breaks paragraphs into lines no wider than maxWidth (when wrapping): after the last space
// that fits, or before the unit that does not fit when a word is wider than the line.
// Breaks fall on cluster starts only, so a surrogate pair or a base with its marks stays whole.
std::vector<Line> breakLines(const std::u16string& text, const std::vector<float>& advances, bool wrap,
                             float maxWidth) {
  std::vector<Line> lines;
  const int size = int(text.size());
  int start = 0;
  int lastBreak = -1;
  float width = 0.0f;
  auto isClusterStart = [&](int i) {
    return advances[std::size_t(i)] != 0.0f && !(text[std::size_t(i)] >= 0xDC00 && text[std::size_t(i)] <= 0xDFFF);
  };
  for (int i = 0; i <= size; ++i) {
    if (i == size || text[std::size_t(i)] == u'\n') {
      lines.push_back({start, i, i + 1});
      start = i + 1;
      lastBreak = -1;
      width = 0.0f;
      continue;
    }
    const char16_t unit = text[std::size_t(i)];
    const float advance = advances[std::size_t(i)];
    if (wrap && !isSpace(unit) && i > start && isClusterStart(i) && width + advance > maxWidth + 1e-3f) {
      int cut = lastBreak > start ? lastBreak : i;
      lines.push_back({start, cut, cut});
      start = cut;
      lastBreak = -1;
      width = 0.0f;
      for (int j = start; j < i; ++j) width += advances[std::size_t(j)];
    }
    width += advance;
    if (isSpace(unit)) lastBreak = i + 1;
  }
  for (Line& line : lines) {
    line.width = visibleWidth(text, advances, line.start, line.end);
    for (int i = line.start; i < line.end; ++i) line.advance += advances[std::size_t(i)];
  }
  return lines;
}

struct Layout {
  std::u16string text;
  std::vector<RichTextUnit> units;
  BidiLevels bidi;
  Shaped shaped;
  std::vector<Line> lines;
  FontFace* face;  // The face of the text's own size and style.
};

Layout layOut(std::string_view text, const TextGenerationSettings& settings, bool wrap) {
  Layout layout{utf8ToUtf16(text), {}, {}, {}, {}, nullptr};
  const int size = std::max(1, settings.fontSize);
  layout.face = &FontFaces::instance().face(settings.font, size, settings.fontStyle);
  layout.units = parseRichText(layout.text, settings.richText, size, settings.color, settings.scaleFactor);
  for (RichTextUnit& unit : layout.units) {
    unit.bold = unit.bold || (int(settings.fontStyle) & 1);
    unit.italic = unit.italic || (int(settings.fontStyle) & 2);
  }
  std::vector<bool> tags(layout.units.size());
  for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = layout.units[i].hidden;
  layout.bidi = bidiLevels(layout.text, tags);
  layout.shaped = shape(layout.text, layout.units, layout.bidi, settings.font);
  layout.lines = breakLines(layout.text, layout.shaped.advances, wrap, settings.generationExtents.x);
  for (Line& line : layout.lines) {
    for (int unit = line.start; unit < line.end; ++unit) {
      if (FontFace* face = layout.shaped.faces[std::size_t(unit)]) {
        line.height = std::max(line.height, face->lineHeight());
        line.ascent = std::max(line.ascent, face->ascent());
      }
    }
    if (line.height == 0) line.height = layout.face->lineHeight(), line.ascent = layout.face->ascent();
  }
  return layout;
}

// The height of the first lineCount lines: each but the last one line-spacing apart.
float blockHeight(const std::vector<Line>& lines, int lineCount, float spacing) {
  float height = 0.0f;
  for (int l = 0; l < lineCount; ++l)
    height += float(lines[std::size_t(l)].height) * (l == lineCount - 1 ? 1.0f : spacing);
  return height;
}

bool fits(std::string_view text, const TextGenerationSettings& settings, int size) {
  TextGenerationSettings probe = settings;
  probe.fontSize = size;
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  Layout layout = layOut(text, probe, wrap);
  if (blockHeight(layout.lines, int(layout.lines.size()), settings.lineSpacing) > settings.generationExtents.y + 1e-3f)
    return false;
  for (const Line& line : layout.lines) {
    if (line.width > settings.generationExtents.x + 1e-3f) return false;
    // A word cut inside does not fit either.
    if (wrap && line.end == line.next && line.end > line.start && !isSpace(layout.text[std::size_t(line.end - 1)]))
      return false;
  }
  return true;
}

// The largest size in [min, max] that fits, by bisection (a larger size never fits where a
// smaller one does not).
int bestFitSize(std::string_view text, const TextGenerationSettings& settings) {
  int low = std::max(1, settings.resizeTextMinSize);
  int high = std::max(low, settings.resizeTextMaxSize);
  if (!fits(text, settings, low)) return low;
  while (low < high) {
    int middle = low + (high - low + 1) / 2;
    if (fits(text, settings, middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

float scaleOf(const TextGenerationSettings& settings) {
  return settings.scaleFactor > 0.0f && std::isfinite(settings.scaleFactor) ? settings.scaleFactor : 1.0f;
}

int scaledSize(int size, float scale) { return std::max(1, int(std::lround(float(size) * scale))); }

// The settings in pixels of the screen: sizes and the rectangle times the scale.
TextGenerationSettings inPixels(const TextGenerationSettings& settings) {
  TextGenerationSettings pixels = settings;
  const float scale = scaleOf(settings);
  pixels.scaleFactor = scale;
  pixels.fontSize = scaledSize(settings.fontSize, scale);
  pixels.resizeTextMinSize = scaledSize(settings.resizeTextMinSize, scale);
  pixels.resizeTextMaxSize = scaledSize(settings.resizeTextMaxSize, scale);
  pixels.generationExtents = Vector2(settings.generationExtents.x * scale, settings.generationExtents.y * scale);
  return pixels;
}

bool sameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.richText == b.richText &&
         a.lineSpacing == b.lineSpacing && a.textAnchor == b.textAnchor &&
         a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
         a.generationExtents.x == b.generationExtents.x && a.generationExtents.y == b.generationExtents.y &&
         a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y && a.color == b.color && a.scaleFactor == b.scaleFactor &&
         a.resizeTextForBestFit == b.resizeTextForBestFit && a.resizeTextMinSize == b.resizeTextMinSize &&
         a.resizeTextMaxSize == b.resizeTextMaxSize;
}

}  // namespace

TextGenerator::TextGenerator() = default;
TextGenerator::~TextGenerator() = default;

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& requested) {
  // The same text in the same settings on an atlas that has not been rebuilt since: the
  // layout stands.
  if (laidOut_ && text == lastText_ && sameSettings(requested, lastSettings_) &&
      lastFont_.alive() == (requested.font != nullptr) &&
      (requested.font == nullptr || lastFont_.tryGet() == requested.font) &&
      face_->atlas().generation() == lastGeneration_)
    return false;
  layOutAfresh(text, requested);
  laidOut_ = true;
  lastText_.assign(text);
  lastSettings_ = requested;
  lastFont_ = Ref<Font>(requested.font);
  lastGeneration_ = face_->atlas().generation();
  return true;
}

void TextGenerator::layOutAfresh(std::string_view text, const TextGenerationSettings& requested) {
  TextGenerationSettings settings = inPixels(requested);
  const float scale = settings.scaleFactor;
  if (settings.resizeTextForBestFit) settings.fontSize = bestFitSize(text, settings);
  fontSizeUsed_ = std::max(1, int(std::lround(float(settings.fontSize) / scale)));
  pixelsPerUnit_ = scale;
  verts_.clear();
  quadCharacters_.clear();
  characters_.clear();
  lines_.clear();
  Layout layout = layOut(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  face_ = layout.face;
  const float spacing = settings.lineSpacing;
  const Vector2 extents = settings.generationExtents;

  int kept = int(layout.lines.size());
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    kept = 0;
    while (kept < int(layout.lines.size()) && blockHeight(layout.lines, kept + 1, spacing) <= extents.y + 1e-3f) ++kept;
  }

  const float left = -settings.pivot.x * extents.x;
  const float bottom = -settings.pivot.y * extents.y;
  const float top = bottom + extents.y;
  const int anchor = int(settings.textAnchor);
  const float block = blockHeight(layout.lines, kept, spacing);
  float firstTop = top;
  if (anchor / 3 == 1) firstTop = top - (extents.y - block) / 2.0f;
  if (anchor / 3 == 2) firstTop = bottom + block;
  firstTop = std::round(firstTop);

  // Every glyph shown goes into the atlas first, so that the texture coordinates below are
  // those of its final size.
  const int shownEnd = kept == 0 ? 0 : layout.lines[std::size_t(kept - 1)].end;
  for (const ShapedGlyph& g : layout.shaped.glyphs)
    if (g.unit < shownEnd) g.face->glyph(g.index);
  Texture2D* atlas = layout.face->atlas().texture();
  atlas_ = atlas;
  const float atlasWidth = float(atlas->width());
  const float atlasHeight = float(atlas->height());
  const std::vector<float>& advances = layout.shaped.advances;

  std::size_t glyph = 0;
  float lineTop = firstTop;
  for (int l = 0; l < kept; ++l) {
    const Line& line = layout.lines[std::size_t(l)];
    if (l > 0) lineTop -= float(layout.lines[std::size_t(l - 1)].height) * spacing;
    const float baseline = lineTop - float(line.ascent);
    float x = left;
    if (anchor % 3 == 1) x = left + (extents.x - line.width) / 2.0f;
    if (anchor % 3 == 2) x = left + extents.x - line.width;
    x = std::round(x);
    const float leading = l == 0 ? 0.0f : float(layout.lines[std::size_t(l - 1)].height) * (spacing - 1.0f);
    lines_.push_back({line.start, line.height, lineTop, leading});

    // The line's units in the order they are shown. Spaces ending the line take the
    // paragraph's direction and hang outside the aligned text, left of a right-to-left line.
    const bool rightToLeftParagraph =
        line.start < int(layout.text.size()) && (layout.bidi.paragraph[std::size_t(line.start)] & 1);
    int trimmed = line.end;
    while (trimmed > line.start && isSpace(layout.text[std::size_t(trimmed - 1)])) --trimmed;
    std::vector<std::uint8_t> levels(std::size_t(line.end - line.start));
    float total = 0.0f, trailing = 0.0f;
    for (int unit = line.start; unit < line.end; ++unit) {
      levels[std::size_t(unit - line.start)] =
          unit < trimmed ? layout.bidi.levels[std::size_t(unit)] : rightToLeftParagraph;
      total += advances[std::size_t(unit)];
      if (unit >= trimmed) trailing += advances[std::size_t(unit)];
    }
    std::vector<float> unitX(levels.size());
    float pen = rightToLeftParagraph ? x - trailing : x;
    for (int k : visualOrder(levels)) {
      unitX[std::size_t(k)] = pen;
      pen += advances[std::size_t(line.start + k)];
    }
    const float endCaret = rightToLeftParagraph ? x - trailing : x + total;

    for (int unit = line.start; unit < line.next && unit < int(layout.text.size()); ++unit) {
      if (unit >= line.end) {
        characters_.push_back({{endCaret, lineTop}, 0.0f});
        continue;
      }
      const std::size_t k = std::size_t(unit - line.start);
      const float advance = advances[std::size_t(unit)];
      // A caret before a right-to-left unit stands at its right edge.
      characters_.push_back({{(levels[k] & 1) ? unitX[k] + advance : unitX[k], lineTop}, advance});
    }
    while (glyph < layout.shaped.glyphs.size() && layout.shaped.glyphs[glyph].unit < line.start) ++glyph;
    for (; glyph < layout.shaped.glyphs.size() && layout.shaped.glyphs[glyph].unit < line.next; ++glyph) {
      const ShapedGlyph& g = layout.shaped.glyphs[glyph];
      if (g.unit >= line.end) continue;
      const AtlasGlyph& bitmap = g.face->glyph(g.index);
      if (bitmap.width == 0 || bitmap.height == 0) continue;
      const float x0 =
          std::round(unitX[std::size_t(g.unit - line.start)] + g.inCluster + g.xOffset) + float(bitmap.left);
      const float y0 = std::round(baseline + g.yOffset) + float(bitmap.top);
      const float x1 = x0 + float(bitmap.width);
      const float y1 = y0 - float(bitmap.height);
      const float u0 = float(bitmap.x) / atlasWidth, u1 = float(bitmap.x + bitmap.width) / atlasWidth;
      const float v0 = float(bitmap.y) / atlasHeight, v1 = float(bitmap.y + bitmap.height) / atlasHeight;
      const Color32 color = layout.units[std::size_t(g.unit)].color;
      auto vertex = [&](float px, float py, float u, float v) {
        UIVertex out;
        out.position = Vector3(px, py, 0.0f);
        out.color = color;
        out.uv0 = Vector4(u, v, 0.0f, 0.0f);
        return out;
      };
      verts_.push_back(vertex(x0, y0, u0, v1));
      verts_.push_back(vertex(x1, y0, u1, v1));
      verts_.push_back(vertex(x1, y1, u1, v0));
      verts_.push_back(vertex(x0, y1, u0, v0));
      quadCharacters_.push_back(g.unit);
    }
    // The caret's place past the last unit shown.
    if (l == kept - 1) characters_.push_back({{endCaret, lineTop}, 0.0f});
  }
  if (scale == 1.0f) return;
  for (UIVertex& v : verts_) v.position = Vector3(v.position.x / scale, v.position.y / scale, 0.0f);
  for (UICharInfo& c : characters_) c = {{c.cursorPos.x / scale, c.cursorPos.y / scale}, c.charWidth / scale};
  for (UILineInfo& l : lines_)
    l = {l.startCharIdx, int(std::lround(float(l.height) / scale)), l.topY / scale, l.leading / scale};
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& requested) {
  const TextGenerationSettings settings = inPixels(requested);
  Layout layout = layOut(text, settings, false);
  float widest = 0.0f;
  for (const Line& line : layout.lines) widest = std::max(widest, line.advance);
  return widest / settings.scaleFactor;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& requested) {
  const TextGenerationSettings settings = inPixels(requested);
  Layout layout = layOut(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  return blockHeight(layout.lines, int(layout.lines.size()), settings.lineSpacing) / settings.scaleFactor;
}

}  // namespace engine
