// The text widgets on the 750-unit root canvas of a 1080-pixel screen: ky_Text's markups and
// images, the typewriter, Util_Text, EmojiText and ky_TextLeftEnter, in DejaVu Sans.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/content/builtin_text.h"
#include "engine/core/exception.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_glyph_layout.h"
#include "engine/text/utf16.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/ui/emoji_text.h"
#include "module/ui/ky_text.h"
#include "module/ui/ky_text_contrl.h"
#include "module/ui/ky_text_left_enter.h"
#include "module/ui/util_text.h"
#include "tests/module/ui/ui_module_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using kyFramework::ky_Text;
using kyFramework::ky_TextContrl;

// Compares a dump with its committed file, writing <name>.actual.txt when they differ.
void expectMatchesFile(const std::string& name, const std::string& actual) {
  std::ifstream in(std::string(TEXT_LAYOUTS_DIR) + "/" + name + ".txt");
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) std::ofstream(name + ".actual.txt") << actual;
  EXPECT_EQ(expected.str(), actual) << "the actual dump is in " << name << ".actual.txt";
}

class TextWidgets : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    resources = startResourceManager();
    ASSERT_TRUE(resources->isInit);
    root = makeRootCanvas();
    EmojiText::m_EmojiIndexDict.reset();
    ky_TextLeftEnter::_isLeft = true;
    log().clear();
  }
  void TearDown() override {
    UiModuleTest::TearDown();
    EmojiText::m_EmojiIndexDict.reset();
    engine::BuiltinText::Remove("emoji");
    ky_TextLeftEnter::_isLeft = true;
  }

  ky_Text* label(const std::string& text, int size = 40, Vector2 box = {700, 300}) {
    auto* t = element<ky_Text>("label", root, {0, 0}, box);
    t->setFontSize(size);
    t->setText(text);
    return t;
  }

  // The layout's quad q in canvas units, as the image pass reads it.
  static Vector3 corner(const ky_Text& text, std::size_t quad, std::size_t vertex) {
    const engine::TextGenerator& g = text.cachedTextGenerator();
    return g.verts()[quad * 4 + vertex].position;
  }

  Manager::ResourceManager* resources = nullptr;
  engine::GameObject* root = nullptr;
};

std::string coin(const char* y = nullptr) {
  std::string markup = R"({"ab":"ui/icons","img":"coin")";
  if (y) markup += std::string(R"(,"y":)") + y;
  return markup + "}";
}

TEST(MarkupSplit, CutsPlainPartsAndMarkupsAsBracesPair) {
  struct Case {
    const char* text;
    std::vector<std::string> parts;
    std::vector<std::string> markups;
  };
  const Case cases[] = {
      {"abc", {"abc"}, {}},
      {"}a{b", {"}a{b"}, {}},
      {"{a{b}", {"{a", ""}, {"{b}"}},
      {"x{a}{b}y", {"x", "", "y"}, {"{a}", "{b}"}},
      {"{never closed", {"{never closed"}, {}},
      {"", {""}, {}},
      {"\xF0\x9F\x98\x80{m}\xC3\xA9", {"\xF0\x9F\x98\x80", "\xC3\xA9"}, {"{m}"}},
  };
  for (const Case& c : cases) {
    const kyFramework::MarkupSplit split = kyFramework::SplitMarkups(c.text);
    EXPECT_EQ(split.text_list, c.parts) << c.text;
    EXPECT_EQ(split.sp_list, c.markups) << c.text;
  }
}

// Each markup is laid out as the shortest run of spaces at least 100 units wide; the run is
// rebuilt when the raw text or the font size changes, not on every read.
TEST_F(TextWidgets, LaysMarkupsOutAsSpaceRunsOfAHundredUnits) {
  ky_Text* text = label("ab" + coin() + "word");
  const std::string& laid = text->text();
  ASSERT_EQ(laid.substr(0, 2), "ab");
  ASSERT_EQ(laid.substr(laid.size() - 4), "word");
  const std::string run = laid.substr(2, laid.size() - 6);
  ASSERT_EQ(run.find_first_not_of(' '), std::string::npos);
  EXPECT_GE(Util_Text::GetTextWidth(text, run), 100.0f);
  EXPECT_LT(Util_Text::GetTextWidth(text, run.substr(1)), 100.0f);
  EXPECT_EQ(text->text_list, (std::vector<std::string>{"ab", "word"}));
  EXPECT_EQ(text->sp_list, std::vector<std::string>{coin()});

  text->text_list = {"untouched"};
  text->setText("ab" + coin() + "word");  // the same text: nothing is split again
  EXPECT_EQ(text->text(), laid);
  EXPECT_EQ(text->text_list, std::vector<std::string>{"untouched"});
  text->setFontSize(20);  // a smaller space needs more of them
  EXPECT_GT(text->text().size(), laid.size());
  EXPECT_EQ(text->text_list, (std::vector<std::string>{"ab", "word"}));

  EXPECT_EQ(label("no markups here")->text(), "no markups here");
}

// One frame after the layout, the picture's left edge meets the right edge of the glyph
// before its gap and its lower edge that glyph's lower edge, raised by "y"; a markup at the
// start puts the picture's right edge on the first glyph's left edge.
TEST_F(TextWidgets, PlacesEachPictureAtTheGlyphBeforeItsGapOneFrameLater) {
  ky_Text* text = label("ab" + coin(R"("12")") + "cd{}e");
  step();  // laid out; the image pass is due in a later frame
  EXPECT_TRUE(text->img_list.empty());
  step();
  ASSERT_EQ(text->img_list.size(), 2u);
  engine::Image* picture = text->img_list[0].get();
  engine::Image* placeholder = text->img_list[1].get();
  EXPECT_EQ(picture->gameObject()->name(), "ui/icons&coin");
  EXPECT_EQ(placeholder->gameObject()->name(), "img");
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  EXPECT_EQ(picture->transform()->parent(), text->transform());
  for (int i = 0; i < 10 && !picture->sprite(); ++i) step();
  ASSERT_TRUE(picture->sprite());
  EXPECT_EQ(picture->sprite()->name(), "coin");

  const Vector3 b = corner(*text, 1, 2);  // lower right of "b"
  const Vector3 at = picture->transform()->localPosition();
  EXPECT_NEAR(at.x - 50.0f, b.x, 1e-3f);
  EXPECT_NEAR(at.y - 50.0f, b.y + 12.0f, 1e-3f);
  const Vector3 d = corner(*text, 3, 2);
  EXPECT_NEAR(placeholder->transform()->localPosition().x - 50.0f, d.x, 1e-3f);

  ky_Text* first = label(coin() + "xy");
  steps(2);
  ASSERT_EQ(first->img_list.size(), 1u);
  EXPECT_NEAR(first->img_list[0]->transform()->localPosition().x + 50.0f, corner(*first, 0, 3).x, 1e-3f);

  std::ostringstream dump;
  for (ky_Text* t : {text, first})
    for (const auto& image : t->img_list) {
      const Vector3 p = image->transform()->localPosition();
      dump << image->gameObject()->name() << " " << p.x << " " << p.y << " " << p.z << "\n";
    }
  expectMatchesFile("markup_images", dump.str());
}

// A markup the pass cannot read fails that pass: the scheduler reports it, the text still
// shows, and no picture of the text is shown; so does a text with no glyph to place at.
TEST_F(TextWidgets, AMarkupItCannotReadFailsTheImagePass) {
  const std::string bad[] = {
      "a" + coin("5") + "b",         // "y" as a number
      "a" + coin(R"("up")") + "b",   // "y" not an integer
      R"(a{"ab":3,"img":"coin"}b)",  // "ab" not a string
      "a{not json}b",
      coin(),  // nothing but the markup
  };
  for (const std::string& raw : bad) {
    ky_Text* text = label(raw);
    log().clear();
    steps(2);
    EXPECT_FALSE(log().messages(engine::LogType::Error).empty()) << raw;
    for (const auto& image : text->img_list) EXPECT_FALSE(image->gameObject()->activeSelf()) << raw;
    engine::Object::Destroy(text->gameObject());
    step();
  }
  ky_Text* shown = label("a" + coin("5") + "b");
  steps(2);
  EXPECT_EQ(shown->mesh().currentVertCount(), 8);
}

TEST_F(TextWidgets, WithoutAResourceManagerAPictureFailsTheImagePass) {
  engine::Object::DestroyImmediate(resources);
  ky_Text* text = label("a" + coin() + "b" + R"({"y":"2"})" + "c");
  log().clear();
  steps(2);
  EXPECT_TRUE(log().contains("Object reference not set to an instance of an object"));
  ASSERT_EQ(text->img_list.size(), 1u);  // the pass stopped at the picture
  EXPECT_FALSE(text->img_list[0]->gameObject()->activeSelf());
  EXPECT_FALSE(text->img_list[0]->sprite().alive());
}

// Retyping: a picture the new text no longer holds stays where it was, visible; a text that
// holds the same bundle and sprite again takes the same image; placeholders are made anew.
TEST_F(TextWidgets, PoolsPicturesByBundleAndSpriteAndDropsPlaceholders) {
  ky_Text* text = label("ab" + coin() + "c{}d");
  steps(2);
  ASSERT_EQ(text->img_list.size(), 2u);
  engine::Ref<engine::Image> picture = text->img_list[0];
  engine::Ref<engine::Image> placeholder = text->img_list[1];
  const Vector3 before = picture->transform()->localPosition();

  text->setText("no pictures");
  steps(2);
  EXPECT_TRUE(text->img_list.empty());
  EXPECT_FALSE(placeholder.alive());
  ASSERT_TRUE(picture.alive());
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  EXPECT_EQ(picture->transform()->localPosition(), before);
  ASSERT_NE(text->img_pool.find("ui/icons&coin"), nullptr);

  text->setText("x" + coin());
  steps(2);
  ASSERT_EQ(text->img_list.size(), 1u);
  EXPECT_EQ(text->img_list[0].get(), picture.get());
  EXPECT_TRUE(text->img_pool.find("ui/icons&coin")->empty());
  EXPECT_NEAR(picture->transform()->localPosition().x - 50.0f, corner(*text, 0, 2).x, 1e-3f);

  // A text destroyed before its pass has nothing placed.
  ky_Text* gone = label("z" + coin());
  step();
  engine::Object::Destroy(gone->gameObject());
  log().clear();
  steps(2);
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

// The typewriter counts each character and each markup as one unit and shows a prefix a
// frame at a time, the markup's picture appearing with it.
TEST_F(TextWidgets, TheTypewriterRevealsAUnitAFrame) {
  ky_Text* text = label("");
  auto* typewriter = text->gameObject()->AddComponent<ky_TextContrl>();
  EXPECT_EQ(typewriter->component.get(), text);
  const std::string markup = coin();
  typewriter->setText("ab" + markup + "c\xF0\x9F\x98\x80");
  EXPECT_EQ(typewriter->Length(), 6);
  struct Frame {
    int len;
    std::string raw;
    std::size_t pictures;
  };
  const Frame frames[] = {
      {0, "", 0},
      {1, "a", 0},
      {2, "ab", 0},
      {3, "ab" + markup, 1},
      {4, "ab" + markup + "c", 1},
      {5, "ab" + markup + "c", 1},  // half a pair is left out
      {6, "ab" + markup + "c\xF0\x9F\x98\x80", 1},
      {9, "ab" + markup + "c\xF0\x9F\x98\x80", 1},
  };
  for (const Frame& f : frames) {
    typewriter->ShowLength(f.len);
    EXPECT_EQ(typewriter->show_len, f.len);
    EXPECT_EQ(text->engine::Text::text(), f.raw) << f.len;
    steps(2);
    std::size_t shown = 0;
    for (const auto& image : text->img_list) shown += image->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, f.pictures) << f.len;
  }
  try {
    typewriter->ShowLength(-1);
    FAIL() << "a negative length was taken";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.paramName(), "len");
  }
}

// Widths are the generator's own unwrapped widths with tags as characters; a cut keeps whole
// characters and at least one, with "..." after it.
TEST_F(TextWidgets, UtilTextMeasuresInTheTextsFontAndCutsToAWidth) {
  auto* text = element<engine::Text>("plain", root, {0, 0}, {200, 40});
  text->setFontSize(30);
  engine::TextGenerationSettings s;
  s.fontSize = 30;
  s.richText = false;
  s.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  s.pivot = Vector2();
  s.generationExtents = Vector2();
  EXPECT_FLOAT_EQ(Util_Text::GetTextWidth(text, "Width <b>x</b>"),
                  engine::TextGenerator::PreferredWidth("Width <b>x</b>", s));
  EXPECT_GT(Util_Text::GetTextWidth(text, "<b>x</b>"), Util_Text::GetTextWidth(text, "x"));

  EXPECT_EQ(Util_Text::LimitWidth(text, "fits", 500.0f), "fits");
  EXPECT_EQ(Util_Text::LimitWidth(text, "W", 3.0f), "W...");
  const std::string cut = Util_Text::LimitWidth(text, "A longer line that cannot fit", 200.0f);
  ASSERT_EQ(cut.substr(cut.size() - 3), "...");
  const std::string kept = cut.substr(0, cut.size() - 3);
  EXPECT_LE(Util_Text::GetTextWidth(text, kept) + Util_Text::GetTextWidth(text, "..."), 200.0f);
  EXPECT_GT(Util_Text::GetTextWidth(text, std::string("A longer line that cannot fit").substr(0, kept.size() + 1)) +
                Util_Text::GetTextWidth(text, "..."),
            200.0f);
  const std::string pairs =
      Util_Text::LimitWidth(text, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 40.0f);
  EXPECT_TRUE(engine::isValidUtf8(pairs));
  EXPECT_EQ(engine::utf16Length(pairs) % 2, 1u);  // whole pairs and "..."

  text->setText("A longer line that cannot fit");
  Util_Text::LimitWidth(text, 200.0f);
  EXPECT_EQ(text->text(), cut);
  text->setText("A longer line that cannot fit");
  Util_Text::LimitWidth(text);  // the rectangle is 200 wide
  EXPECT_EQ(text->text(), cut);
  EXPECT_THROW(Util_Text::GetTextWidth(nullptr, "x"), engine::NullReferenceException);
}

class EmojiTexts : public TextWidgets {
 protected:
  void SetUp() override {
    TextWidgets::SetUp();
    engine::BuiltinText::Set("emoji",
                             "Name\tKey\tFrames\tX\tY\tSize\n"
                             "smile\t[smile]\t1\t0.25\t0.5\t0.25\r\n"
                             "\n"
                             "cat\t[cat2]\t1\t0\t0\t0.125\n");
  }
  EmojiText* emoji(const std::string& text, bool rich = true) {
    auto* t = element<EmojiText>("emoji", root, {0, 0}, {700, 200});
    t->setFontSize(40);
    t->setSupportRichText(rich);
    t->setText(text);
    step();
    return t;
  }
  // The quads' positions and second texture coordinates.
  static std::string dump(const engine::Graphic& g) {
    std::ostringstream out;
    const auto& v = g.mesh().vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
      out << "quad";
      for (std::size_t k = 0; k < 4; ++k)
        out << " " << v[i + k].position.x << "," << v[i + k].position.y << " uv1 " << v[i + k].uv1.x << ","
            << v[i + k].uv1.y;
      out << "\n";
    }
    return out.str();
  }
};

TEST_F(EmojiTexts, TokensAreLettersOrDigitsInSquareBrackets) {
  struct Case {
    const char* text;
    const char* laid;
  };
  for (const Case& c : {Case{"a[smile]b", "a?\?b"}, Case{"[] [a-b] [a b]", "[] [a-b] [a b]"}, Case{"[x1][Y]", "?\??\?"},
                        Case{"[[ok]]", "[?\?]"}, Case{"", ""}}) {
    auto* t = emoji(c.text);
    EXPECT_EQ(t->emojiText(), c.laid) << c.text;
    engine::Object::Destroy(t->gameObject());
  }
}

// A known token's first "?" becomes an S x S square, S = 1.4 times the glyph's width, B =
// 0.3 S right of its left edge and centred on it, sampling the sheet's cell inset by a
// sixty-fourth; the second "?" is not drawn. An unknown token shows as its two "?".
TEST_F(EmojiTexts, WidensTheFirstPlaceholderIntoASquareOfTheSheet) {
  EmojiText* text = emoji("[nope] [smile][cat2]!");
  auto* plain = element<engine::Text>("plain", root, {0, 0}, {700, 200});
  plain->setFontSize(40);
  plain->setText("?\? ?\?\?\?!");
  step();
  const auto& q = plain->mesh().vertices();
  const auto& e = text->mesh().vertices();
  ASSERT_EQ(q.size(), 7u * 4);
  ASSERT_EQ(e.size(), 5u * 4);  // ? ? square square !
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(e[i].position, q[i].position);
  // The first square over the third "?" quad.
  const float w = q[9].position.x - q[8].position.x, h = q[9].position.y - q[10].position.y;
  const float side = 2 * w * 0.7f, b = 0.3f * side, d = (side - h) / 2;
  EXPECT_EQ(e[8].position, q[11].position + Vector3(b, -d, 0));
  EXPECT_EQ(e[9].position, q[10].position + Vector3(side + b - w, -d, 0));
  EXPECT_EQ(e[10].position, q[9].position + Vector3(side + b - w, d, 0));
  EXPECT_EQ(e[11].position, q[8].position + Vector3(b, d, 0));
  const float inset = 0.25f / 64;
  EXPECT_EQ(e[8].uv1, engine::Vector4(0.25f + inset, 0.5f + inset, 0, 0));
  EXPECT_EQ(e[10].uv1, engine::Vector4(0.5f - inset, 0.75f - inset, 0, 0));
  EXPECT_EQ(e[16].position, q[24].position);
  expectMatchesFile("emoji_quads", dump(*text));

  // With rich text off no emoji is drawn.
  EmojiText* off = emoji("[smile]", false);
  ASSERT_EQ(off->mesh().currentVertCount(), 8);
  for (const auto& v : off->mesh().vertices()) EXPECT_EQ(v.uv1, engine::Vector4(0, 0, 0, 0));
  // A text without brackets is the toolkit's text.
  EmojiText* words = emoji("Just words");
  plain->setText("Just words");
  step();
  EXPECT_EQ(dump(*words), dump(*plain));
  EXPECT_FLOAT_EQ(text->preferredWidth(), engine::TextGenerator::PreferredWidth(
                                              text->emojiText(), engine::generationSettings(*text, Vector2(700, 200))));
}

// On a canvas that snaps to pixels, a text whose first vertex lies off the pixel grid is
// moved onto it whole, and its tokens show as their "??" glyphs.
TEST_F(EmojiTexts, OffThePixelGridTheTextIsSnappedAndDrawsNoEmoji) {
  root->GetComponent<engine::Canvas>()->setPixelPerfect(true);
  auto* text = element<EmojiText>("snapped", root, {0.3f, 0.2f}, {700, 200});
  text->setFontSize(40);
  text->setText("a[smile]");
  auto* plain = element<engine::Text>("plain", root, {0.3f, 0.2f}, {700, 200});
  plain->setFontSize(40);
  plain->setText("a?\?");
  step();
  const auto& e = text->mesh().vertices();
  const auto& q = plain->mesh().vertices();
  ASSERT_EQ(e.size(), 12u);
  ASSERT_EQ(q.size(), 12u);
  const Vector3 offset = e[0].position - q[0].position;
  EXPECT_GT(offset.sqrMagnitude(), 1e-6f);
  EXPECT_LT(offset.magnitude(), 1.0f);  // under a pixel of 1.44 units
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_NEAR((e[i].position - q[i].position - offset).magnitude(), 0.0f, 1e-4f) << i;
    EXPECT_EQ(e[i].uv1, engine::Vector4(0, 0, 0, 0)) << i;
  }
  // The snapped corner lies on a whole screen pixel.
  const Vector3 screen =
      text->transform()->TransformPoint(e[0].position) - root->transform()->TransformPoint(Vector3(-375, -812.5f, 0));
  EXPECT_NEAR(screen.x, std::round(screen.x), 1e-3f);
}

// A line the table cannot read stops its load: the lines before it stay, the table is not
// read again, and the failure is logged.
TEST_F(EmojiTexts, ABadTableLineStopsTheLoadAndKeepsTheLinesBeforeIt) {
  const char* tables[] = {
      "h\nsmile\t[smile]\t1\t0.25\t0.5\t0.25\nshort\t[short]\t1\n",
      "h\nsmile\t[smile]\t1\t0.25\t0.5\t0.25\nbad\t[bad]\t1\tx\t0\t1\n",
      "h\nsmile\t[smile]\t1\t0.25\t0.5\t0.25\nagain\t[smile]\t1\t0\t0\t1\n",
  };
  for (const char* table : tables) {
    EmojiText::m_EmojiIndexDict.reset();
    engine::BuiltinText::Set("emoji", table);
    log().clear();
    EmojiText* text = emoji("[smile]");
    EXPECT_FALSE(log().messages(engine::LogType::Error).empty()) << table;
    ASSERT_TRUE(EmojiText::m_EmojiIndexDict);
    EXPECT_EQ(EmojiText::m_EmojiIndexDict->Count(), 1) << table;
    EXPECT_NE(text->mesh().vertices()[0].uv1, engine::Vector4(0, 0, 0, 0));
    engine::BuiltinText::Set("emoji", "h\nnew\t[new]\t1\t0\t0\t1\n");
    emoji("[new]");
    EXPECT_EQ(EmojiText::m_EmojiIndexDict->find("[new]"), nullptr);
  }
  EmojiText::m_EmojiIndexDict.reset();
  engine::BuiltinText::Remove("emoji");
  log().clear();
  EXPECT_EQ(emoji("[smile]")->mesh().currentVertCount(), 8);
  EXPECT_FALSE(log().messages(engine::LogType::Error).empty());
}

// Right-to-left re-wrapping: a line that fits stays; a longer one is broken from its end into
// pieces that fit, the last piece first; a word wider than the box stands alone.
TEST_F(TextWidgets, LeftEnterWritesTheLastPieceOfALineFirst) {
  auto* text = element<ky_TextLeftEnter>("rtl", root, {0, 0}, {0, 100});
  text->setFontSize(30);
  const float pair = Util_Text::GetTextWidth(text, "three four");
  static_cast<engine::RectTransform*>(text->transform())->setSizeDelta({pair + 1, 100});
  struct Case {
    std::string raw;
    std::string laid;
  };
  const Case cases[] = {
      {"", ""},
      {"three", "three"},
      {"one two three four", "three four\none two"},
      {"one two three four\nfits", "three four\none two\nfits"},
      {"<b>three four</b>", "<b>three four</b>"},  // tags are left out of the fit test
      {"Incomprehensibilities", "Incomprehensibilities"},
      {"a Incomprehensibilities", "Incomprehensibilities\na"},
  };
  std::ostringstream dump;
  for (const Case& c : cases) {
    text->setText(c.raw);
    EXPECT_EQ(text->text(), c.laid) << c.raw;
    dump << c.laid << "\n--\n";
  }
  // A change of width or of the direction alone keeps the wrap; a new text takes both.
  ky_TextLeftEnter::setIsLeft(false);
  EXPECT_EQ(text->text(), "Incomprehensibilities\na");
  text->setText("one two three four");
  EXPECT_EQ(text->text(), "one two three four");
  expectMatchesFile("left_enter", dump.str());
}

}  // namespace
