#include "engine/text/text_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/image/texture2d.h"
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
        LayoutCase{"kerning", "AVATAR To", settings(16, {200, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow)},
        LayoutCase{"wrapped", "The quick brown fox jumps over the lazy dog", settings(14, {100, 100})},
        LayoutCase{"long_word", "Extraordinarily", settings(12, {40, 100})},
        LayoutCase{"centred_lines", "Line one\nLine two", settings(14, {120, 80}, TextAnchor::MiddleCenter,
                                                                   HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 1.5f)},
        LayoutCase{"outside_basic_plane", "a\xF0\x9F\x98\x80" "b\xF0\x9D\x90\x80", settings(14, {100, 40}, TextAnchor::LowerRight)},
        LayoutCase{"truncated", "one two three four", settings(14, {40, 20}, TextAnchor::UpperLeft,
                                                               HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate)}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

float width(const char* text, int size) {
  return TextGenerator::PreferredWidth(text, settings(size, {0, 0}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow));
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
  truncated.Populate(text, settings(14, {100, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate));
  overflowing.Populate(text, settings(14, {100, 40}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow));
  EXPECT_EQ(truncated.lineCount(), 2);
  EXPECT_EQ(overflowing.lineCount(), 3);
  EXPECT_EQ(truncated.characterCount(), 9);  // "one\ntwo\n" and the end.
  EXPECT_LT(truncated.vertexCount(), overflowing.vertexCount());
}

}  // namespace
}  // namespace engine
