#include "engine/text/text_generator.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/font_face.h"
#include "engine/text/utf16.h"

namespace engine {

namespace {

struct ShapedGlyph {
  std::uint32_t index;
  int unit;  // The UTF-16 unit its cluster starts at.
  float xOffset;
  float yOffset;
};

struct Line {
  int start;
  int end;  // Past the last unit shown; a line's ending '\n' lies outside.
  int next;  // Where the following line starts.
  float width = 0.0f;  // Without trailing spaces.
};

bool isSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == 0x3000; }

// Shapes the text paragraph by paragraph (a '\n' ends one): the glyphs in order and the
// advance of every UTF-16 unit, the whole cluster's advance on its first unit.
struct Shaped {
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> advances;
};

Shaped shape(const std::u16string& text, FontFace& face) {
  Shaped out;
  out.advances.assign(text.size(), 0.0f);
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    if (end > start) {
      hb_buffer_clear_contents(buffer.get());
      hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), int(text.size()),
                          unsigned(start), int(end - start));
      hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
      hb_buffer_guess_segment_properties(buffer.get());
      hb_shape(face.shaper(), buffer.get(), nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
      const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), &count);
      for (unsigned i = 0; i < count; ++i) {
        int unit = int(info[i].cluster);
        out.glyphs.push_back({info[i].codepoint, unit, float(position[i].x_offset) / 64.0f,
                              float(position[i].y_offset) / 64.0f});
        out.advances[std::size_t(unit)] += float(position[i].x_advance) / 64.0f;
      }
    }
    start = end + 1;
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
  for (Line& line : lines) line.width = visibleWidth(text, advances, line.start, line.end);
  return lines;
}

struct Layout {
  std::u16string text;
  Shaped shaped;
  std::vector<Line> lines;
  FontFace* face;
};

Layout layOut(std::string_view text, const TextGenerationSettings& settings, bool wrap) {
  Layout layout{utf8ToUtf16(text), {}, {}, nullptr};
  layout.face = &FontFaces::instance().face(settings.font, std::max(1, settings.fontSize));
  layout.shaped = shape(layout.text, *layout.face);
  layout.lines = breakLines(layout.text, layout.shaped.advances, wrap, settings.generationExtents.x);
  return layout;
}

float blockHeight(int lineCount, float lineHeight, float step) {
  return lineCount == 0 ? 0.0f : lineHeight + float(lineCount - 1) * step;
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  verts_.clear();
  characters_.clear();
  lines_.clear();
  Layout layout = layOut(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  FontFace& face = *layout.face;
  face_ = &face;
  const float lineHeight = float(face.lineHeight());
  const float step = lineHeight * settings.lineSpacing;
  const Vector2 extents = settings.generationExtents;

  int kept = int(layout.lines.size());
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    kept = 0;
    while (kept < int(layout.lines.size()) && blockHeight(kept + 1, lineHeight, step) <= extents.y + 1e-3f) ++kept;
  }

  const float left = -settings.pivot.x * extents.x;
  const float bottom = -settings.pivot.y * extents.y;
  const float top = bottom + extents.y;
  const int anchor = int(settings.textAnchor);
  const float block = blockHeight(kept, lineHeight, step);
  float firstTop = top;
  if (anchor / 3 == 1) firstTop = top - (extents.y - block) / 2.0f;
  if (anchor / 3 == 2) firstTop = bottom + block;
  firstTop = std::round(firstTop);

  // Every glyph shown goes into the atlas first, so that the texture coordinates below are
  // those of its final size.
  std::size_t glyph = 0;
  const int shownEnd = kept == 0 ? 0 : layout.lines[std::size_t(kept - 1)].end;
  for (const ShapedGlyph& g : layout.shaped.glyphs)
    if (g.unit < shownEnd) face.glyph(g.index);
  Texture2D* atlas = face.atlas().texture();
  atlas_ = atlas;
  const float atlasWidth = float(atlas->width());
  const float atlasHeight = float(atlas->height());

  for (int l = 0; l < kept; ++l) {
    const Line& line = layout.lines[std::size_t(l)];
    const float lineTop = firstTop - float(l) * step;
    const float baseline = lineTop - float(face.ascent());
    float x = left;
    if (anchor % 3 == 1) x = left + (extents.x - line.width) / 2.0f;
    if (anchor % 3 == 2) x = left + extents.x - line.width;
    x = std::round(x);
    lines_.push_back({line.start, int(lineHeight), lineTop, l == 0 ? 0.0f : step - lineHeight});

    float pen = x;
    for (int unit = line.start; unit < line.next && unit < int(layout.text.size()); ++unit) {
      characters_.push_back({{pen, lineTop}, unit < line.end ? layout.shaped.advances[std::size_t(unit)] : 0.0f});
      // The glyphs of the cluster starting here.
      while (glyph < layout.shaped.glyphs.size() && layout.shaped.glyphs[glyph].unit < unit) ++glyph;
      for (; glyph < layout.shaped.glyphs.size() && layout.shaped.glyphs[glyph].unit == unit; ++glyph) {
        const ShapedGlyph& g = layout.shaped.glyphs[glyph];
        const AtlasGlyph& bitmap = face.glyph(g.index);
        if (bitmap.width == 0 || bitmap.height == 0 || unit >= line.end) continue;
        const float x0 = std::round(pen + g.xOffset) + float(bitmap.left);
        const float y0 = std::round(baseline + g.yOffset) + float(bitmap.top);
        const float x1 = x0 + float(bitmap.width);
        const float y1 = y0 - float(bitmap.height);
        const float u0 = float(bitmap.x) / atlasWidth, u1 = float(bitmap.x + bitmap.width) / atlasWidth;
        const float v0 = float(bitmap.y) / atlasHeight, v1 = float(bitmap.y + bitmap.height) / atlasHeight;
        auto vertex = [&](float px, float py, float u, float v) {
          UIVertex out;
          out.position = Vector3(px, py, 0.0f);
          out.color = settings.color;
          out.uv0 = Vector4(u, v, 0.0f, 0.0f);
          return out;
        };
        verts_.push_back(vertex(x0, y0, u0, v1));
        verts_.push_back(vertex(x1, y0, u1, v1));
        verts_.push_back(vertex(x1, y1, u1, v0));
        verts_.push_back(vertex(x0, y1, u0, v0));
      }
      pen += unit < line.end ? layout.shaped.advances[std::size_t(unit)] : 0.0f;
    }
    if (l == kept - 1) {
      // The caret's place past the last unit shown.
      float end = x;
      for (int unit = line.start; unit < line.end; ++unit) end += layout.shaped.advances[std::size_t(unit)];
      characters_.push_back({{end, lineTop}, 0.0f});
    }
  }
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  Layout layout = layOut(text, settings, false);
  float widest = 0.0f;
  for (const Line& line : layout.lines) widest = std::max(widest, line.width);
  return widest;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  Layout layout = layOut(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  const float lineHeight = float(layout.face->lineHeight());
  return blockHeight(int(layout.lines.size()), lineHeight, lineHeight * settings.lineSpacing);
}

}  // namespace engine
