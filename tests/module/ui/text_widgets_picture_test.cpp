// The text widgets as the game view shows them, on a 300 x 200 screen under a root canvas
// 750 units wide (0.4 pixels a unit): a rich text with its pictures, an emoji text drawn by a
// material that samples an emoji sheet where the second texture coordinates are set, and a
// paragraph re-wrapped for right-to-left reading.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/builtin_text.h"
#include "engine/content/material.h"
#include "engine/content/shader.h"
#include "engine/image/texture2d.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen_capture.h"
#include "module/ui/emoji_text.h"
#include "module/ui/ky_text.h"
#include "module/ui/ky_text_left_enter.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/module/ui/ui_module_fixture.h"
#include "tests/support/picture_check.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

// The font's alpha in the vertex colour, or the emoji sheet's colour where uv1 is set.
const char* const kEmojiVertex = R"(#version 300 es
in vec4 a_position;
in vec4 a_color;
in vec4 a_uv0;
in vec4 a_uv1;
uniform mat4 u_mvp;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_emoji;
void main() {
  gl_Position = u_mvp * vec4(a_position.xyz, 1.0);
  v_color = a_color;
  v_uv = a_uv0.xy;
  v_emoji = a_uv1.xy;
}
)";

const char* const kEmojiFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_emoji;
uniform sampler2D _MainTex;
uniform sampler2D _EmojiTex;
out vec4 fragColor;
void main() {
  if (v_emoji.x + v_emoji.y > 0.0) fragColor = texture(_EmojiTex, v_emoji);
  else fragColor = vec4(v_color.rgb, v_color.a * texture(_MainTex, v_uv).a);
}
)";

class TextWidgetPictures : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    testing_support::DrawWithoutWorkerThreads();
    UiModuleTest::SetUp();
    engine::Screen::setResolution(300, 200);
    root = makeRootCanvas();
    element("panel", root, {0, 0}, {740, 490})->setColor(Color(0.15f, 0.15f, 0.2f, 1));
    EmojiText::m_EmojiIndexDict.reset();
  }
  void TearDown() override {
    UiModuleTest::TearDown();
    EmojiText::m_EmojiIndexDict.reset();
    engine::BuiltinText::Remove("emoji");
    ky_TextLeftEnter::_isLeft = true;
  }
  engine::Texture2D* frame() {
    engine::FrameRenderer::renderFrame();
    return engine::ScreenCapture::CaptureScreenshotAsTexture();
  }
  engine::GameObject* root = nullptr;
};

TEST_F(TextWidgetPictures, ARichTextWithItsPictures) {
  startResourceManager();
  // Pictures are 100 units square, as wide as their gaps: the lines stand apart to hold them.
  auto* text = element<kyFramework::ky_Text>("rich", root, {0, -40}, {700, 360});
  text->setFontSize(56);
  text->setLineSpacing(2.0f);
  text->setText(R"(Pay 3{"ab":"ui/icons","img":"coin"} or)"
                "\n"
                R"(1{"ab":"ui/icons","img":"gem","y":"20"} today{})");
  for (int i = 0; i < 20; ++i) step();
  ASSERT_EQ(text->img_list.size(), 3u);
  ASSERT_TRUE(text->img_list[0]->sprite());
  EXPECT_TRUE(testing_support::MatchesPicture(*frame(), UI_PICTURES_DIR, "rich_text_pictures"));
}

TEST_F(TextWidgetPictures, AnEmojiText) {
  engine::BuiltinText::Set(
      "emoji", "Name\tKey\tFrames\tX\tY\tSize\nsmile\t[smile]\t1\t0\t0\t0.5\nheart\t[heart]\t1\t0.5\t0\t0.5\n");
  // The sheet: a yellow face with two eyes in its lower-left cell, a red heart-ish disc in
  // its lower-right one.
  auto* sheet = engine::Texture2D::Create(32, 32);
  std::vector<Color32> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int cx = x % 16, cy = y;
      const float dx = float(cx) - 7.5f, dy = float(cy) - 7.5f;
      const bool disc = cy < 16 && dx * dx + dy * dy < 49.0f;
      const bool eye = cy >= 8 && cy <= 10 && (cx == 5 || cx == 10);
      if (!disc)
        pixels.emplace_back(0, 0, 0, 0);
      else if (x < 16)
        pixels.push_back(eye ? Color32(40, 20, 0, 255) : Color32(250, 210, 40, 255));
      else
        pixels.emplace_back(230, 40, 60, 255);
    }
  sheet->SetPixels32(pixels);
  // The font shader's properties and state (stencil and colour mask from material floats).
  const engine::Shader* font = engine::Shader::Find("UI/Default Font");
  nlohmann::ordered_json properties = font->properties();
  properties["_EmojiTex"] = {{"type", "texture"}, {"default", "white"}};
  auto shader = std::make_unique<engine::Shader>("Test/Emoji Font", properties, kEmojiVertex, kEmojiFragment,
                                                 font->renderState());
  auto* material = engine::Material::Create(shader.get());
  material->SetTexture("_EmojiTex", sheet);
  root->GetComponent<engine::Canvas>()->setAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::TexCoord1);
  auto* text = element<EmojiText>("emoji", root, {0, 0}, {700, 120});
  text->setFontSize(64);
  text->setMaterial(material);
  text->setText("Hi [smile] [heart][smile]!");
  text->setAlignment(engine::TextAnchor::MiddleCenter);
  step();
  ASSERT_EQ(text->mesh().currentVertCount(), 4 * 6);  // H i ! and three squares, each over the first "?" of its token
  EXPECT_TRUE(testing_support::MatchesPicture(*frame(), UI_PICTURES_DIR, "emoji_text"));
}

TEST_F(TextWidgetPictures, AParagraphReWrappedForRightToLeftReading) {
  auto* text = element<ky_TextLeftEnter>("rtl", root, {0, 40}, {300, 400});
  text->setFontSize(48);
  text->setAlignment(engine::TextAnchor::UpperRight);
  text->setText("one two three four five six\nseven");
  auto* hebrew = element<ky_TextLeftEnter>("hebrew", root, {0, -170}, {700, 100});
  hebrew->setFontSize(48);
  hebrew->setAlignment(engine::TextAnchor::UpperRight);
  hebrew->setColor(Color(1, 0.8f, 0.2f, 1));
  hebrew->setText("\u05E9\u05DC\u05D5\u05DD (12 ok)");
  step();
  EXPECT_EQ(text->text(), "four five six\ntwo three\none\nseven");
  EXPECT_TRUE(testing_support::MatchesPicture(*frame(), UI_PICTURES_DIR, "right_to_left_paragraph"));
}

}  // namespace
