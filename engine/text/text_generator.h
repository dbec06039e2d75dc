#pragma once
// Lays a text out into glyph quads the way the toolkit's text element sets it: one font at
// its size and style (rich-text tags change both and the colour for runs), best fit, nine
// anchors, wrapping at the rectangle's width or overflowing it, truncating
// the lines that do not fit its height or overflowing it, and line spacing. Keeps what UI
// code reads of the result: a cursor position and width for each UTF-16 unit of the text
// (plus one past the end) and the start, height and top of each line.
//
// Right-to-left runs (Arabic, Hebrew) are ordered and mirrored by the bidirectional
// algorithm per line, each paragraph taking its direction from its first strong letter;
// alignment stays as set. A generator keeps its layout: populating it again with the same
// text and settings shapes nothing.
//
// Positions are relative to the rectangle's pivot, y up. Each visible glyph is one quad of
// four vertices: upper left, upper right, lower right, lower left; quads come in the order
// of the units they draw in the text, and each knows its unit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class FontFace;
class Texture2D;

struct TextGenerationSettings {
  Font* font = nullptr;  // None: the default font.
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  // Tags <b>, <i>, <size=N> and <color=...> set runs of the text; their units stay in the
  // character information, hidden.
  bool richText = true;
  float lineSpacing = 1.0f;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents;
  Vector2 pivot{0.5f, 0.5f};
  Color32 color{255, 255, 255, 255};
  // Screen pixels per unit of the rectangle (the canvas's scale): glyphs are rendered at the
  // size in pixels and laid out on whole pixels, positions come back in units.
  float scaleFactor = 1.0f;
  // Best fit: the largest size from min to max at which the text fits the rectangle (its
  // lines the height and, without wrapping, the width); min when none does.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
};

struct UICharInfo {
  // Where a caret before the unit stands: x on the line (a right-to-left unit's right edge),
  // y at the line's top.
  Vector2 cursorPos;
  // The unit's advance; 0 for the second unit of a pair and for units inside a cluster.
  float charWidth = 0.0f;
};

struct UILineInfo {
  int startCharIdx = 0;  // In UTF-16 units.
  int height = 0;
  float topY = 0.0f;
  float leading = 0.0f;  // The extra space line spacing puts above the line.
};

class TextGenerator {
 public:
  TextGenerator();
  ~TextGenerator();
  TextGenerator(const TextGenerator&) = delete;
  TextGenerator& operator=(const TextGenerator&) = delete;

  // Lays the text out, unless the last layout was of the same text in the same settings and
  // the atlas has not been rebuilt since: false then, the layout standing. Throws
  // ArgumentException for a font FreeType cannot read.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<UIVertex>& verts() const { return verts_; }
  // The UTF-16 unit each quad draws (the first unit of its cluster), one per four vertices.
  const std::vector<int>& quadCharacters() const { return quadCharacters_; }
  const std::vector<UICharInfo>& characters() const { return characters_; }
  const std::vector<UILineInfo>& lines() const { return lines_; }
  int vertexCount() const { return int(verts_.size()); }
  int characterCount() const { return int(characters_.size()); }
  int lineCount() const { return int(lines_.size()); }
  // Screen pixels per unit of the last layout (its settings' scale factor).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The size the text was laid out at: the font size, or the one best fit chose.
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
  // The atlas the quads' texture coordinates refer to; none before the first layout.
  Texture2D* atlas() const { return atlas_; }
  FontFace* face() const { return face_; }

  // The width the text takes unwrapped (its widest line, spaces ending it included) and the
  // height it takes as set, in units.
  static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);

 private:
  void layOutAfresh(std::string_view text, const TextGenerationSettings& settings);

  std::vector<UIVertex> verts_;
  std::vector<int> quadCharacters_;
  std::vector<UICharInfo> characters_;
  std::vector<UILineInfo> lines_;
  Texture2D* atlas_ = nullptr;
  FontFace* face_ = nullptr;
  int fontSizeUsed_ = 0;
  float pixelsPerUnit_ = 1.0f;
  // What the standing layout was made from.
  bool laidOut_ = false;
  std::string lastText_;
  TextGenerationSettings lastSettings_;
  Ref<Font> lastFont_;
  std::uint64_t lastGeneration_ = 0;
};

}  // namespace engine
