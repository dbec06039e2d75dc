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

}  // namespace
}  // namespace testing_support
