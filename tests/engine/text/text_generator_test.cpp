#include "engine/text/text_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/image/texture2d.h"
#include "engine/text/font_face.h"
#include "engine/text/utf16.h"

namespace engine {
namespace {

TextGenerationSettings settings(int size, Vector2 extents, TextAnchor anchor = TextAnchor::UpperLeft,
                                HorizontalWrapMode wrap = HorizontalWrapMode::Wrap,
                                VerticalWrapMode vertical = VerticalWrapMode::Overflow, float spacing = 1.0f) {
  TextGenerationSettings s;
  s.fontSize = size;
  s.generationExtents = extents;
  s.textAnchor = anchor;
  s.horizontalOverflow = wrap;
  s.verticalOverflow = vertical;
  s.lineSpacing = spacing;
  return s;
}

// Lines, characters and quad corners as text, one record a line; texture coordinates are
// left out (they depend on what the atlas held before).
std::string dump(const TextGenerator& g) {
  std::ostringstream out;
  for (const UILineInfo& l : g.lines())
    out << "line " << l.startCharIdx << " h " << l.height << " top " << l.topY << " leading " << l.leading << "\n";
  for (const UICharInfo& c : g.characters())
    out << "char " << c.cursorPos.x << " " << c.cursorPos.y << " w " << c.charWidth << "\n";
  for (std::size_t i = 0; i + 3 < g.verts().size(); i += 4) {
    out << "quad";
    for (std::size_t k = 0; k < 4; ++k) out << " " << g.verts()[i + k].position.x << "," << g.verts()[i + k].position.y;
    out << "\n";
  }
  return out.str();
}

struct LayoutCase {
  const char* name;
  const char* text;
  TextGenerationSettings settings;
};

class TextLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Every case laid out in DejaVu Sans matches its committed layout exactly.
TEST_P(TextLayoutTable, MatchesCommittedLayout) {
  const LayoutCase& c = GetParam();
  TextGenerator g;
  g.Populate(c.text, c.settings);
  const std::string actual = dump(g);
  std::ifstream in(std::string(LAYOUTS_DIR) + "/" + c.name + ".txt");
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) std::ofstream(std::string(c.name) + ".actual.txt") << actual;
  EXPECT_EQ(expected.str(), actual) << "the actual layout is in " << c.name << ".actual.txt";
}

INSTANTIATE_TEST_SUITE_P(
    DejaVuSans, TextLayoutTable,
    ::testing::Values(
        LayoutCase{"kerning", "AVATAR To",
                   settings(16, {200, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow)},
        LayoutCase{"wrapped", "The quick brown fox jumps over the lazy dog", settings(14, {100, 100})},
        LayoutCase{"long_word", "Extraordinarily", settings(12, {40, 100})},
        LayoutCase{"centred_lines", "Line one\nLine two",
                   settings(14, {120, 80}, TextAnchor::MiddleCenter, HorizontalWrapMode::Wrap,
                            VerticalWrapMode::Overflow, 1.5f)},
        LayoutCase{"outside_basic_plane",
                   "a\xF0\x9F\x98\x80"
                   "b\xF0\x9D\x90\x80",
                   settings(14, {100, 40}, TextAnchor::LowerRight)},
        LayoutCase{"rich_tags", "<b>Bold</b> and <i>it</i> <size=24>big</size> <color=#ff000080>red</color> <u>x</u>",
                   settings(14, {300, 60}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow)},
        LayoutCase{"best_fit", "Fit this label",
                   [] {
                     TextGenerationSettings s = settings(30, {90, 30});
                     s.resizeTextForBestFit = true;
                     s.resizeTextMinSize = 6;
                     s.resizeTextMaxSize = 40;
                     return s;
                   }()},
        LayoutCase{"truncated", "one two three four",
                   settings(14, {40, 20}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate)},
        // "peace upon you" in Arabic: joined letters, right to left, wrapped at the width.
        LayoutCase{"arabic", "\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645",
                   settings(16, {70, 60}, TextAnchor::UpperRight)},
        // "hello world" in Hebrew, a number and a Latin word inside it, and a bracket mirrored.
        LayoutCase{"hebrew_mixed", "\u05E9\u05DC\u05D5\u05DD (123 ok) \u05E2\u05D5\u05DC\u05DD",
                   settings(14, {200, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow)}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The alpha under a quad's texture rectangle, row by row from the bottom.
std::vector<std::uint8_t> quadPixels(const TextGenerator& g, std::size_t quad) {
  const UIVertex* q = &g.verts()[quad * 4];
  const Texture2D& atlas = *g.atlas();
  const int x0 = int(std::lround(q[0].uv0.x * float(atlas.width()))),
            x1 = int(std::lround(q[1].uv0.x * float(atlas.width())));
  const int y0 = int(std::lround(q[3].uv0.y * float(atlas.height()))),
            y1 = int(std::lround(q[0].uv0.y * float(atlas.height())));
  std::vector<std::uint8_t> alpha;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) alpha.push_back(atlas.GetPixel32(x, y).a);
  return alpha;
}

// The x of the quad drawing each unit, in the order of the text.
std::vector<float> quadLefts(const TextGenerator& g) {
  std::vector<float> lefts;
  for (std::size_t q = 0; q < g.quadCharacters().size(); ++q) lefts.push_back(g.verts()[q * 4].position.x);
  return lefts;
}

// Right-to-left letters are shown last first, a left-to-right word and a number inside them
// keep their own order, and the paragraph's first strong letter sets its direction: the
// Hebrew run stands right of the Latin word that follows it in a left-to-right paragraph, and
// left of the one before it in a right-to-left paragraph.
TEST(TextGenerator, OrdersRightToLeftRunsByTheBidirectionalAlgorithm) {
  TextGenerator hebrew, mixedLeft, mixedRight;
  const TextGenerationSettings s = settings(16, {300, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
  hebrew.Populate("\u05D0\u05D1\u05D2", s);
  std::vector<float> x = quadLefts(hebrew);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_GT(x[0], x[1]);
  EXPECT_GT(x[1], x[2]);

  mixedLeft.Populate("ab \u05D0\u05D1 cd", s);  // quads: a b alef bet c d
  x = quadLefts(mixedLeft);
  ASSERT_EQ(x.size(), 6u);
  EXPECT_LT(x[0], x[1]);
  EXPECT_GT(x[2], x[3]);
  EXPECT_LT(x[1], x[3]);
  EXPECT_LT(x[2], x[4]);
  EXPECT_LT(x[4], x[5]);

  mixedRight.Populate("\u05D0\u05D1 cd 12", s);  // quads: alef bet c d 1 2
  x = quadLefts(mixedRight);
  ASSERT_EQ(x.size(), 6u);
  EXPECT_GT(x[0], x[1]);
  // "cd 12" is one left-to-right run (the number follows a Latin letter), left of the Hebrew.
  EXPECT_LT(x[2], x[3]);
  EXPECT_LT(x[3], x[4]);
  EXPECT_LT(x[4], x[5]);
  EXPECT_LT(x[5], x[1]);
  // The caret before the first Hebrew letter stands at its right edge.
  EXPECT_NEAR(mixedRight.characters()[0].cursorPos.x, x[0] + mixedRight.characters()[0].charWidth, 2.0f);
}

// In a right-to-left run a bracket is drawn as its mirror, so "(" opening a Hebrew word
// draws the glyph of ")" at the word's right; a left-to-right run keeps it.
TEST(TextGenerator, MirrorsBracketsInRightToLeftRuns) {
  const TextGenerationSettings s = settings(20, {300, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
  TextGenerator rightToLeft, open, close;
  rightToLeft.Populate("\u05D0(\u05D1)", s);
  open.Populate("(", s);
  close.Populate(")", s);
  ASSERT_EQ(rightToLeft.quadCharacters(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(quadPixels(rightToLeft, 1), quadPixels(close, 0));
  EXPECT_EQ(quadPixels(rightToLeft, 3), quadPixels(open, 0));
  EXPECT_NE(quadPixels(open, 0), quadPixels(close, 0));
}

// Arabic letters join: a letter between two others is shaped in its medial form, narrower
// than the same letter standing alone.
TEST(TextGenerator, ShapesArabicLettersInTheirJoinedForms) {
  const TextGenerationSettings s = settings(24, {300, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
  TextGenerator joined, alone;
  joined.Populate("\u0628\u0628\u0628", s);
  alone.Populate("\u0628", s);
  ASSERT_EQ(joined.quadCharacters().size(), 3u);
  EXPECT_NE(quadPixels(joined, 1), quadPixels(alone, 0));
  EXPECT_LT(joined.characters()[1].charWidth, alone.characters()[0].charWidth);
}

// A generator populated again with the same text and settings keeps its layout; a change of
// text, of any setting or a rebuilt atlas lays out afresh.
TEST(TextGenerator, KeepsItsLayoutWhileTextAndSettingsStay) {
  // A font of its own, whose atlas this test alone grows.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  Font own{std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  TextGenerator g;
  TextGenerationSettings s = settings(15, {120, 40});
  s.font = &own;
  EXPECT_TRUE(g.Populate("Cached label", s));
  const std::vector<UIVertex> first = g.verts();
  EXPECT_FALSE(g.Populate("Cached label", s));
  EXPECT_EQ(g.vertexCount(), int(first.size()));
  EXPECT_TRUE(g.Populate("Cached label!", s));
  EXPECT_TRUE(g.Populate("Cached label", s));
  s.generationExtents.x = 121;
  EXPECT_TRUE(g.Populate("Cached label", s));
  EXPECT_FALSE(g.Populate("Cached label", s));
  s.color = Color32(1, 2, 3, 255);
  EXPECT_TRUE(g.Populate("Cached label", s));
  EXPECT_FALSE(g.Populate("Cached label", s));
  TextGenerator grower;
  TextGenerationSettings large = settings(93, {9000, 9000});
  large.font = &own;
  const std::uint64_t generation = g.face()->atlas().generation();
  grower.Populate("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?", large);
  ASSERT_GT(g.face()->atlas().generation(), generation);
  EXPECT_TRUE(g.Populate("Cached label", s));
}

float width(const char* text, int size) {
  return TextGenerator::PreferredWidth(text,
                                       settings(size, {0, 0}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow));
}

TEST(TextGenerator, KerningNarrowsPairsThatTheFontKerns) {
  EXPECT_LT(width("AV", 32), width("A", 32) + width("V", 32) - 1.0f);
  EXPECT_FLOAT_EQ(width("HH", 32), 2 * width("H", 32));
}

// One character record per UTF-16 unit and one past the end; a pair's second unit takes no
// width, and wrapping never puts a line start between the two.
TEST(TextGenerator, IndexesCharactersInUtf16UnitsAndNeverSplitsPairs) {
  const std::string text = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
  TextGenerator g;
  g.Populate(text, settings(20, {30, 200}));
  ASSERT_EQ(g.characterCount(), int(utf16Length(text)) + 1);
  for (int i = 1; i < 8; i += 2) EXPECT_EQ(g.characters()[std::size_t(i)].charWidth, 0.0f) << i;
  ASSERT_GT(g.lineCount(), 1);
  for (const UILineInfo& line : g.lines()) EXPECT_EQ(line.startCharIdx % 2, 0);
}

// Wrapped lines stay inside the width; each quad samples a bitmap of its own size.
TEST(TextGenerator, WrapsInsideTheWidthAndMapsQuadsToTheirBitmaps) {
  TextGenerator g;
  g.Populate("Pack my box with five dozen liquor jugs, then wrap it twice over", settings(18, {90, 400}));
  ASSERT_GT(g.lineCount(), 3);
  for (std::size_t i = 0; i + 3 < g.verts().size(); i += 4) {
    const UIVertex* q = &g.verts()[i];
    EXPECT_GE(q[0].position.x, -45.0f - 2.0f);
    EXPECT_LE(q[1].position.x, 45.0f + 2.0f);
    // Upper left, upper right, lower right, lower left.
    EXPECT_EQ(q[0].position.y, q[1].position.y);
    EXPECT_EQ(q[2].position.y, q[3].position.y);
    EXPECT_EQ(q[0].position.x, q[3].position.x);
    EXPECT_GT(q[0].position.y, q[3].position.y);
    const float w = float(g.atlas()->width()), h = float(g.atlas()->height());
    EXPECT_FLOAT_EQ((q[1].uv0.x - q[0].uv0.x) * w, q[1].position.x - q[0].position.x);
    EXPECT_FLOAT_EQ((q[0].uv0.y - q[3].uv0.y) * h, q[0].position.y - q[3].position.y);
  }
}

// When the atlas grows, the glyphs already in it keep their pixels, and quads laid out
// afterwards find them at the new size.
TEST(TextGenerator, GrowingTheAtlasKeepsItsGlyphs) {
  TextGenerator small, large;
  small.Populate("Q", settings(17, {100, 100}));
  const std::vector<std::uint8_t> before = quadPixels(small, 0);
  const std::uint64_t generation = small.face()->atlas().generation();
  ASSERT_FALSE(before.empty());
  large.Populate("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", settings(61, {4000, 4000}));
  EXPECT_GT(large.face()->atlas().generation(), generation);
  small.Populate("Q", settings(17, {100, 100}));
  EXPECT_EQ(quadPixels(small, 0), before);
}

// On a canvas scaled by 2 a text is laid out in screen pixels (twice the size over twice the
// rectangle) and its positions come back in the canvas's units.
TEST(TextGenerator, LaysOutInScreenPixelsOnAScaledCanvas) {
  TextGenerationSettings scaled = settings(10, {60, 40}, TextAnchor::MiddleCenter);
  scaled.scaleFactor = 2.0f;
  TextGenerator atScale, inPixels;
  atScale.Populate("Scaled <size=7>text</size> wraps", scaled);
  inPixels.Populate("Scaled <size=14>text</size> wraps", settings(20, {120, 80}, TextAnchor::MiddleCenter));
  ASSERT_EQ(atScale.vertexCount(), inPixels.vertexCount());
  ASSERT_GT(atScale.lineCount(), 1);
  for (int i = 0; i < atScale.vertexCount(); ++i) {
    EXPECT_EQ(atScale.verts()[std::size_t(i)].position.x * 2, inPixels.verts()[std::size_t(i)].position.x) << i;
    EXPECT_EQ(atScale.verts()[std::size_t(i)].position.y * 2, inPixels.verts()[std::size_t(i)].position.y) << i;
  }
  EXPECT_EQ(atScale.lines()[1].topY * 2, inPixels.lines()[1].topY);
}

// A text's own font (the bytes of a font file) lays out with its own metrics; bytes that are
// no font fail with an argument error.
TEST(TextGenerator, LaysOutInATextsOwnFontAndRejectsBytesThatAreNoFont) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", std::ios::binary);
  Font serif{std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  TextGenerationSettings own = settings(20, {0, 0}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
  own.font = &serif;
  EXPECT_NE(TextGenerator::PreferredWidth("Serif letters", own), width("Serif letters", 20));
  Font broken(std::vector<std::uint8_t>{1, 2, 3, 4});
  TextGenerationSettings bad = own;
  bad.font = &broken;
  TextGenerator g;
  EXPECT_THROW(g.Populate("x", bad), ArgumentException);
}

// A font of the text's own has one file: bold widens its glyphs and advances, italic slants
// them (a slanted l leans right, so its bitmap is wider than the upright one).
TEST(TextGenerator, SynthesisesBoldAndItalicForAFontWithOneFile) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  Font own{std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  TextGenerationSettings s = settings(24, {400, 60}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
  s.font = &own;
  TextGenerator g;
  g.Populate("l<b>l</b><i>l</i>", s);
  ASSERT_EQ(g.vertexCount(), 12);
  auto quadWidth = [&](int quad) {
    return g.verts()[std::size_t(quad * 4 + 1)].position.x - g.verts()[std::size_t(quad * 4)].position.x;
  };
  EXPECT_GT(quadWidth(1), quadWidth(0));
  EXPECT_GT(g.characters()[4].charWidth, g.characters()[0].charWidth);
  EXPECT_GT(quadWidth(2), quadWidth(0) + 2);
}

// The nine anchors place the block: its left, centre or right on the rectangle's, its top,
// middle or bottom likewise.
TEST(TextGenerator, AnchorsPlaceTheBlockInTheRectangle) {
  for (int anchor = 0; anchor < 9; ++anchor) {
    TextGenerator g;
    g.Populate("Hi", settings(20, {100, 60}, TextAnchor(anchor)));
    ASSERT_EQ(g.lineCount(), 1);
    const float lineWidth = g.characters()[2].cursorPos.x - g.characters()[0].cursorPos.x;
    const float left = g.characters()[0].cursorPos.x;
    const float expectedLeft[] = {-50.0f, -lineWidth / 2, 50.0f - lineWidth};
    EXPECT_NEAR(left, expectedLeft[anchor % 3], 0.5f) << anchor;
    const float top = g.lines()[0].topY, height = float(g.lines()[0].height);
    const float expectedTop[] = {30.0f, height / 2, -30.0f + height};
    EXPECT_NEAR(top, expectedTop[anchor / 3], 0.5f) << anchor;
  }
}

TEST(TextGenerator, TruncatesLinesThatDoNotFitAndOverflowKeepsThem) {
  TextGenerator truncated, overflowing;
  const char* text = "one\ntwo\nthree";
  truncated.Populate(
      text, settings(14, {100, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate));
  overflowing.Populate(
      text, settings(14, {100, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow));
  EXPECT_EQ(truncated.lineCount(), 2);
  EXPECT_EQ(overflowing.lineCount(), 3);
  EXPECT_EQ(truncated.characterCount(), 9);  // "one\ntwo\n" and the end.
  EXPECT_LT(truncated.vertexCount(), overflowing.vertexCount());
}

// Tags stay in the character information with no width and draw nothing; their runs take
// the tag's colour, size and face; with rich text off, or for tags it does not know, the
// text is drawn as written.
TEST(TextGenerator, RichTextTagsSetRunsAndHideThemselves) {
  TextGenerator tagged, plain, off;
  tagged.Populate("a<color=red>b</color><b>m</b><size=30>d</size><x>", settings(14, {400, 80}));
  plain.Populate("abmd<x>", settings(14, {400, 80}));
  TextGenerationSettings noTags = settings(14, {400, 80});
  noTags.richText = false;
  off.Populate("a<b>c</b>", noTags);

  ASSERT_EQ(tagged.characterCount(), 50);
  for (int unit : {1, 11, 13, 20, 21, 23, 25, 28, 29, 37, 39, 45})
    EXPECT_EQ(tagged.characters()[std::size_t(unit)].charWidth, 0.0f) << unit;
  EXPECT_EQ(tagged.vertexCount(), plain.vertexCount());  // a b m d < x >
  EXPECT_EQ(tagged.verts()[0].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(tagged.verts()[4].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(tagged.verts()[8].color, Color32(255, 255, 255, 255));
  // Bold m is wider than plain m; d at 30 makes the line taller.
  EXPECT_GT(tagged.characters()[24].charWidth, plain.characters()[2].charWidth);
  EXPECT_GT(tagged.lines()[0].height, plain.lines()[0].height);
  EXPECT_EQ(off.vertexCount(), 9 * 4);
}

// Best fit takes the largest size at which the text fits, whatever the font size says.
TEST(TextGenerator, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vector2 extents;
  };
  for (const Case& c : {Case{"Short", {200, 40}}, Case{"A longer label that wraps", {80, 60}}, Case{"Tiny", {10, 6}}}) {
    TextGenerationSettings s = settings(12, c.extents);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 4;
    s.resizeTextMaxSize = 60;
    TextGenerator g;
    g.Populate(c.text, s);
    const int size = g.fontSizeUsedForBestFit();
    auto fitsAt = [&](int at) {
      TextGenerationSettings probe = s;
      probe.resizeTextForBestFit = false;
      probe.fontSize = at;
      probe.verticalOverflow = VerticalWrapMode::Truncate;
      TextGenerator p;
      p.Populate(c.text, probe);
      const std::string text = c.text;
      for (const UILineInfo& line : p.lines())
        if (line.startCharIdx > 0 && text[std::size_t(line.startCharIdx - 1)] != ' ') return false;  // A word cut.
      return std::size_t(p.characterCount()) == text.size() + 1;
    };
    if (size > 4) {
      EXPECT_TRUE(fitsAt(size)) << c.text << " at " << size;
    }
    if (size < 60) {
      EXPECT_FALSE(fitsAt(size + 1)) << c.text << " at " << size;
    }
  }
}

}  // namespace
}  // namespace engine
