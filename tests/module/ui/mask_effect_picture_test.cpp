// The reverse mask, a number row and the mesh effects as the game view shows them, on a
// 96 x 64 screen with an overlay canvas at scale 1 (canvas units are pixels, the origin at
// the centre), and the text effects on text drawn in the default font.
#include "engine/content/asset_store.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/outline_ex.h"
#include "module/ui/text_gradient.h"
#include "tests/engine/render/canvas_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

class MaskEffectPictures : public testing_support::CanvasTest {
 protected:
  static engine::Sprite* sprite(engine::Texture2D* t, const char* name) {
    auto* s = engine::Sprite::Create(t, engine::Rect(0, 0, float(t->width()), float(t->height())), {0.5f, 0.5f});
    s->setName(name);
    return s;
  }
};

TEST_F(MaskEffectPictures, ASpotlightHoleANumberRowAndTheEffects) {
  // Top left: a green button seen through a 16 x 16 hole in a dark blue shade.
  element("button", {-28, 12}, {20, 20})->setColor(Color(0, 0.8f, 0, 1));
  auto* hole = element("hole", {-28, 12}, {16, 16});
  element<kyFramework::ky_rMaskIamge>("shade", {0, 0}, {36, 36}, hole->gameObject())->setColor(Color(0, 0, 0.5f, 1));
  hole->gameObject()->AddComponent<kyFramework::ky_rMask>();

  // Bottom left: a plus sign outlined 2 wide in yellow.
  auto* plus = element("plus", {-28, -18}, {16, 16});
  plus->setSprite(sprite(texture(8, 8,
                                 [](int x, int y) {
                                   bool bar =
                                       (x >= 3 && x <= 4 && y >= 1 && y <= 6) || (y >= 3 && y <= 4 && x >= 1 && x <= 6);
                                   return bar ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 0);
                                 }),
                         "plus"));
  plus->setColor(Color(0.9f, 0.2f, 0.2f, 1));
  auto* outline = plus->gameObject()->AddComponent<Marrowkit::UI::OutlineEx>();
  outline->OutlineWidth = 2;
  outline->OutlineColor = Color(1, 1, 0, 1);

  // Top right: black to white along x; below it a diagonal red and blue with its shadow (an
  // image's quad streams from its lower-left corner, so the red corners are lower-left and
  // upper-right, where a glyph's would be upper-left and lower-right).
  element("ramp", {22, 22}, {40, 12})->gameObject()->AddComponent<ky_gradient>()->_dir =
      ky_gradient::DirType::Horizontal;
  auto* corners = element("corners", {20, 4}, {36, 14})->gameObject()->AddComponent<TextGradient>();
  corners->gradientDirection = TextGradient::GradientDirection::LeftUpToRightDown;
  corners->topColor = Color32(255, 0, 0, 255);
  corners->bottomColor = Color32(0, 0, 255, 255);
  corners->useEffect = true;
  corners->effectDistance = Vector2(3, -3);
  corners->effectColor = Color(1, 1, 1, 0.5f);

  // Bottom right: "3121" from an atlas of 8 x 12 digits, 2 units apart.
  auto* atlas = engine::AssetStore::current().create<engine::SpriteAtlas>();
  const Color32 digits[3] = {{255, 128, 0, 255}, {0, 200, 255, 255}, {255, 255, 255, 255}};
  const char* names[3] = {"1", "2", "3"};
  for (int d = 0; d < 3; ++d)
    atlas->add(
        sprite(texture(8, 12, [&](int x, int y) { return (x + y) % 4 == 0 ? Color32(40, 40, 40, 255) : digits[d]; }),
               names[d]));
  auto* number = element<kyFramework::ky_img_number>("number", {22, -18}, {40, 12});
  number->atlas = atlas;
  number->offset = -2;
  number->setValue("3121");

  step();  // the outline sets up its material
  engine::Texture2D* picture = frame();
  EXPECT_TRUE(testing_support::MatchesPicture(*picture, UI_PICTURES_DIR, "mask_number_effects"));
  EXPECT_EQ(picture->GetPixel32(48 - 28, 32 + 12), Color32(0, 204, 0, 255)) << "the button through the hole";
  EXPECT_EQ(picture->GetPixel32(48 - 28 + 12, 32 + 12), Color32(0, 0, 128, 255)) << "the shade around it";
  EXPECT_EQ(picture->GetPixel32(48 - 28 + 12, 32 + 12 + 20), Color32(0, 0, 0, 255)) << "outside the shade";
}

// Glyphs of real text: an outlined word (each glyph's quad grown by the width, the outline
// shader drawing the colour around the glyph's shape), a word whose glyphs go white above
// and red below with a dark shadow, and a word coloured blue to green along x.
TEST_F(MaskEffectPictures, OutlinedAndGradientText) {
  engine::Screen::setResolution(160, 96);
  engine::Canvas::ForceUpdateCanvases();
  element("panel", {0, 0}, {150, 86})->setColor(Color(0.25f, 0.25f, 0.3f, 1));
  auto text = [&](const char* name, engine::Vector2 centre, const char* words) {
    auto* t = element<engine::Text>(name, centre, {150, 28});
    t->setText(words);
    t->setFontSize(20);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
  };
  engine::Text* outlined = text("outlined", {0, 28}, "Outline");
  outlined->setColor(Color(0.1f, 0.2f, 0.8f, 1));
  auto* outline = outlined->gameObject()->AddComponent<Marrowkit::UI::OutlineEx>();
  outline->OutlineWidth = 2;
  outline->OutlineColor = Color(1, 1, 0, 1);

  auto* shaded = text("shaded", {0, 0}, "Gradient")->gameObject()->AddComponent<TextGradient>();
  shaded->bottomColor = Color32(230, 40, 40, 255);
  shaded->useEffect = true;
  shaded->effectDistance = Vector2(2, -2);

  text("ramp", {0, -28}, "Colours")
      ->gameObject()
      ->AddComponent<ky_gradient>()
      ->_gradient.SetKeys({{Color(0.2f, 0.4f, 1, 1), 0.0f}, {Color(0.2f, 1, 0.3f, 1), 1.0f}},
                          {{1.0f, 0.0f}, {1.0f, 1.0f}});
  engine::GameObject::Find("ramp")->GetComponent<ky_gradient>()->_dir = ky_gradient::DirType::Horizontal;

  step();  // the outline sets up its material
  EXPECT_TRUE(testing_support::MatchesPicture(*frame(), UI_PICTURES_DIR, "text_effects"));
}

}  // namespace
