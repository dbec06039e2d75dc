#include "engine/text/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/white_space.h"

using namespace std::string_literals;

namespace {

const std::string kFace = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
const std::string kMiddle = "\xE4\xB8\xAD";    // U+4E2D
const std::string kEAcute = "\xC3\xA9";        // U+00E9
const std::string kReplacement = "\xEF\xBF\xBD";

}  // namespace

TEST(Utf16, CountsAndConvertsUnits) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {kEAcute, u"\u00E9"},
      {kMiddle + "x", u"\u4E2Dx"},
      {"a" + kFace + "b", u"a\U0001F600b"},
      {"\x7F"
       "\xDF\xBF"
       "\xEF\xBF\xBF"
       "\xF4\x8F\xBF\xBF",
       u"\u007F\u07FF\uFFFF\U0010FFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::utf16Length(c.utf8), c.utf16.size()) << c.utf8;
    EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(engine::utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    EXPECT_TRUE(engine::isValidUtf8(c.utf8));
  }
}

// Each maximal ill-formed part reads as one U+FFFD.
TEST(Utf16, InvalidUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\x80"
       "b",
       u"a\uFFFDb"},
      {"\xE2\x82", u"\uFFFD"},  // truncated three-byte sequence
      {"\xE2\x82"
       "a",
       u"\uFFFDa"},
      {"\xC0\x80", u"\uFFFD\uFFFD"},                      // overlong: C0 never starts a sequence
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xF0\x9F\x98", u"\uFFFD"},                        // a pair cut short
      {"\xF0\x9F\x98" + kFace, u"\uFFFD\U0001F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::utf8ToUtf16(c.bytes), c.utf16);
    EXPECT_EQ(engine::utf16Length(c.bytes), c.utf16.size());
    EXPECT_FALSE(engine::isValidUtf8(c.bytes));
    std::string clean = engine::sanitizeUtf8(c.bytes);
    EXPECT_TRUE(engine::isValidUtf8(clean));
    EXPECT_EQ(clean, engine::utf16ToUtf8(c.utf16));
  }
  // A real U+FFFD in the text is valid and kept.
  EXPECT_TRUE(engine::isValidUtf8(kReplacement));
  // Unpaired surrogates on the UTF-16 side become U+FFFD as well.
  EXPECT_EQ(engine::utf16ToUtf8(u"a\xD83D"
                                "b"),
            "a" + kReplacement + "b");
  EXPECT_EQ(engine::utf16ToUtf8(std::u16string(1, char16_t(0xDE00))), kReplacement);
}

TEST(Utf16, CutNeverSplitsAPairOrASequence) {
  struct Case {
    std::string text;
    std::size_t maxUnits;
    std::string cut;
  };
  const std::string text = "a" + kFace + "b" + kMiddle;  // units: a, pair, b, U+4E2D = 5
  const Case cases[] = {
      {text, 0, ""},
      {text, 1, "a"},
      {text, 2, "a"},  // the pair does not fit in one unit: left out whole
      {text, 3, "a" + kFace},
      {text, 4, "a" + kFace + "b"},
      {text, 5, text},
      {text, 500, text},
      {kEAcute + kEAcute, 1, kEAcute},
      {"ab\xE2\x82"
       "cd",
       3, "ab" + kReplacement},  // the broken part is one unit
      {"\xFF\xFF", 5, kReplacement + kReplacement},
  };
  for (const auto& c : cases) {
    std::string cut = engine::cutToUtf16Units(c.text, c.maxUnits);
    EXPECT_EQ(cut, c.cut) << c.maxUnits;
    EXPECT_TRUE(engine::isValidUtf8(cut));
    EXPECT_LE(engine::utf16Length(cut), c.maxUnits);
  }
}

TEST(WhiteSpace, TrimRemovesUnicodeWhiteSpaceAtBothEnds) {
  EXPECT_EQ(engine::trimWhiteSpace(" \t\r\nab c\v\f "), "ab c");
  EXPECT_EQ(engine::trimWhiteSpace("\xC2\xA0\xE3\x80\x80x\xE2\x80\xA8"), "x");  // NBSP, U+3000, U+2028
  EXPECT_EQ(engine::trimWhiteSpace("   "), "");
  EXPECT_EQ(engine::trimWhiteSpace("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // U+200B is not white
  EXPECT_EQ(engine::trimWhiteSpace("x\xFF"), "x\xFF");                  // broken bytes are not white either
}
