#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/engine/render/canvas_fixture.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

class TextDrawing : public CanvasTest {};

// A paragraph in the default font, wrapped at its rectangle and centred, over a dark panel,
// and a coloured label anchored lower right: the atlas's alpha in the vertex colour.
TEST_F(TextDrawing, DrawsAParagraphAndALabel) {
  engine::Screen::setResolution(160, 96);
  engine::Canvas::ForceUpdateCanvases();
  element("panel", {0, 0}, {150, 86})->setColor(Color(0.15f, 0.15f, 0.2f, 1));
  Text* paragraph = element<Text>("paragraph", {0, 8}, {140, 64});
  paragraph->setText("The quick brown fox jumps over the lazy dog. AVATAR, WAVE, To.");
  paragraph->setFontSize(14);
  paragraph->setAlignment(TextAnchor::UpperCenter);
  Text* label = element<Text>("label", {0, -30}, {140, 20});
  label->setText("Score: 42");
  label->setFontSize(12);
  label->setAlignment(TextAnchor::LowerRight);
  label->setColor(Color(1, 0.8f, 0.2f, 1));
  EXPECT_TRUE(matches(*frame(), "text_paragraph"));
}

// Rich-text runs (bold, italic, a larger size, colours) in one mesh over the one atlas of
// the font, and a best-fit label filling its box.
TEST_F(TextDrawing, DrawsRichTextAndABestFitLabel) {
  engine::Screen::setResolution(160, 96);
  engine::Canvas::ForceUpdateCanvases();
  element("panel", {0, 0}, {150, 86})->setColor(Color(0.15f, 0.15f, 0.2f, 1));
  Text* rich = element<Text>("rich", {0, 20}, {140, 40});
  rich->setText("<b>Bold</b>, <i>italic</i>, <size=20>big</size> and <color=#40c0ffff>blue</color>");
  rich->setFontSize(12);
  rich->setAlignment(TextAnchor::MiddleCenter);
  element("box", {0, -24}, {100, 28})->setColor(Color(0.3f, 0.1f, 0.1f, 1));
  Text* fit = element<Text>("fit", {0, -24}, {100, 28});
  fit->setText("Best fit");
  fit->setResizeTextForBestFit(true);
  fit->setResizeTextMinSize(6);
  fit->setResizeTextMaxSize(60);
  fit->setAlignment(TextAnchor::MiddleCenter);
  EXPECT_TRUE(matches(*frame(), "text_rich_and_best_fit"));
}

// Right-to-left lines: an Arabic line with its letters joined, set right, and a Hebrew line
// holding a number and a bracketed Latin word, wrapped and centred.
TEST_F(TextDrawing, DrawsRightToLeftLines) {
  engine::Screen::setResolution(160, 96);
  engine::Canvas::ForceUpdateCanvases();
  element("panel", {0, 0}, {150, 86})->setColor(Color(0.15f, 0.15f, 0.2f, 1));
  Text* arabic = element<Text>("arabic", {0, 26}, {140, 28});
  arabic->setText("\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645");
  arabic->setFontSize(18);
  arabic->setAlignment(TextAnchor::MiddleRight);
  Text* hebrew = element<Text>("hebrew", {0, -14}, {140, 50});
  hebrew->setText(
      "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD (42 ok) \u05D1\u05D5\u05E7\u05E8 \u05D8\u05D5\u05D1");
  hebrew->setFontSize(14);
  hebrew->setAlignment(TextAnchor::UpperCenter);
  hebrew->setColor(Color(1, 0.8f, 0.2f, 1));
  EXPECT_TRUE(matches(*frame(), "text_right_to_left"));
}

}  // namespace
}  // namespace testing_support
