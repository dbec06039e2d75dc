// A tutorial spotlight driven by a C# test game (MaskScripts.dll) through the facade: a scene
// tree holds a reverse mask over a button with a shade cut by it, gradient and outline
// effects on the shade and a number row; the game counts the shade's clicks on the row, and
// presses inside the hole reach the button.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset_store.h"
#include "engine/content/object_tree.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"
#include "engine/ui/ui_component_types.h"
#include "module/ui/ky_gradient.h"
#include "module/ui/ky_number.h"
#include "module/ui/ky_r_mask.h"
#include "module/ui/mask_effect_component_types.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/scripting/support/script_statics.h"

namespace {

using ui_testing::Journal;

std::vector<char> scriptAssembly() {
  std::ifstream in(MASK_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + MASK_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MaskScriptTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("mask script test");
    domain_->loadAssembly(bytes, "MaskScripts.dll");
  }
  void TearDown() override {
    UiTest::TearDown();
    domain_.reset();
  }

  template <class R, class... A>
  R script(const char* name, A... args) {
    return testing_support::callScriptStatic<R>(*domain_, "MaskTests.SpotlightGame", name, args...);
  }

  // Digits 0 to 9, each 10 units wide.
  engine::SpriteAtlas* digits() {
    auto* atlas = engine::AssetStore::current().create<engine::SpriteAtlas>();
    for (char c = '0'; c <= '9'; ++c) {
      auto* sprite =
          engine::Sprite::Create(engine::Texture2D::Create(10, 16), engine::Rect(0, 0, 10, 16), {0.5f, 0.5f});
      sprite->setName(std::string(1, c));
      atlas->add(sprite);
    }
    return atlas;
  }

  // A spotlight "Spot" over "Button" (whose presses go to the journal): the shade it cuts
  // carries every text mesh effect; "Score" and "Lives" are number rows.
  engine::GameObject* spotlight(Journal& journal) {
    engine::RegisterUiComponentTypes();
    RegisterMaskAndEffectComponentTypes();
    element("Button", {0, 0}, {120, 120})->gameObject()->AddComponent<ui_testing::PointerRecorder>(&journal);
    auto tree = nlohmann::ordered_json::parse(R"({
      "name": "Spot", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "Image"}, {"type": "ky_rMask", "properties": {"TouchHole": true}}],
      "children": [{"name": "Shade", "rect": {"sizeDelta": [750, 1334]},
                    "components": [{"type": "ky_rMaskIamge", "properties": {"color": [0, 0, 0, 0.6]}},
                                   {"type": "Gradient"}, {"type": "TextGradient"}, {"type": "ky_gradient"},
                                   {"type": "OutlineEx", "properties": {"OutlineWidth": 1}}]},
                   {"name": "Score", "rect": {"anchoredPosition": [0, 400]}, "components": [{"type": "ky_number"}]},
                   {"name": "Lives", "rect": {"anchoredPosition": [0, -400]}, "components": [{"type": "ky_img_number"}]}]
    })");
    return engine::BuildObjectTree(tree, root->transform(), engine::AssetResolver());
  }
  engine::GameObject* child(engine::GameObject* spot, const char* name) {
    return spot->transform()->Find(name)->gameObject();
  }

  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(MaskScriptTest, TheGameCountsShadeClicksOnItsScoreRowAndTheHoleReachesTheButton) {
  Journal journal;
  engine::GameObject* spot = spotlight(journal);
  engine::GameObject* score = child(spot, "Score");
  script<void>("Begin", spot, score, digits());
  EXPECT_EQ(script<std::string>("Lines"), "ready True 0;");
  step();

  // Twice on the shade, once through the hole.
  events().click(screen({200, -300}));
  events().click(screen({-200, 300}));
  events().click(screen({10, 10}));
  // Pointer event data at the presses' screen positions (canvas x 200 and -200).
  EXPECT_EQ(script<std::string>("Lines"), "shade Shade PointerEventData 828;shade Shade PointerEventData 252;");
  EXPECT_EQ(journal, (Journal{"Button.down", "Button.up", "Button.click"}));
  auto* row = score->GetComponent<kyFramework::ky_number>();
  EXPECT_EQ(row->value(), "2");
  ASSERT_EQ(row->iList.size(), 1u);
  EXPECT_EQ(row->iList[0]->sprite()->name(), "2");

  // The effects ran on the shade's mesh: the outline's channels are on its vertices.
  step();
  auto* shade = child(spot, "Shade")->GetComponent<kyFramework::ky_rMaskIamge>();
  shade->Rebuild();
  ASSERT_GT(shade->mesh().currentVertCount(), 0);
  EXPECT_EQ(shade->mesh().vertices()[0].normal.z, 1.0f);

  script<void>("End", spot);
  EXPECT_EQ(script<std::string>("Lines"), "ended 1;");  // the row's object goes at the frame's end
  events().click(screen({200, -300}));
  EXPECT_EQ(script<std::string>("Lines"), "");
  step();
  EXPECT_EQ(score->transform()->childCount(), 0);
}

TEST_F(MaskScriptTest, TheGameTunesTheHoleTheEffectsAndALivesRowThroughTheirMembers) {
  Journal journal;
  engine::GameObject* spot = spotlight(journal);
  script<void>("Begin", spot, child(spot, "Score"), digits());
  script<void>("Tune", spot, child(spot, "Shade"), child(spot, "Lives"), digits());
  EXPECT_EQ(script<std::string>("Lines"),
            "ready True 0;hole True;wired True True True True;stencil True True True;glyph 6 255;gradient 20 True True;"
            "axis Vertical Override;outline QXV Shaders/UI/OutlineEx 3 1 4;lives 123 3;");
  step();

  // The hole is closed now: a press inside it stays on the shade as one outside does, and
  // both go through the image's callbacks to the game.
  events().click(screen({10, 10}));
  events().click(screen({200, -300}));
  EXPECT_EQ(script<std::string>("Lines"),
            "down Shade;up Shade;shade Shade PointerEventData 554.4;down Shade;up Shade;"
            "shade Shade PointerEventData 828;");
  EXPECT_EQ(journal, Journal{});

  // The effects run with what the game set: the shadow copy doubles the glyph's stream, the
  // outline is 3 wide in red.
  auto* shade = child(spot, "Shade")->GetComponent<kyFramework::ky_rMaskIamge>();
  shade->Rebuild();
  ASSERT_EQ(shade->mesh().currentVertCount(), 12);
  EXPECT_EQ(shade->mesh().vertices()[0].normal.z, 3.0f);
  EXPECT_EQ(shade->mesh().vertices()[0].uv3.x, 1.0f);
  EXPECT_EQ(child(spot, "Shade")->GetComponent<ky_gradient>()->_blend, ky_gradient::BlendType::Multiply);

  // Top (10, 20, 30, 40) over the default bottom (0, 0, 0, 255), by height, truncated; the
  // corner moved 2 outwards with its texture coordinates.
  EXPECT_EQ(script<std::string>("Vertices", child(spot, "Shade")),
            "10,40 10,40 0,255 0,255 0,255 5,147 3,3,7 0.60,0.60,0 0.3 0.7");

  // 20 wide each by the fixed size, 2 closer: a step of 18 around the centre.
  auto* lives = child(spot, "Lives")->GetComponent<kyFramework::ky_img_number>();
  ASSERT_EQ(lives->iList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lives->iList[i]->rectTransform()->anchoredPosition().x, -18.0f + 18.0f * i) << i;
    EXPECT_EQ(lives->iList[i]->rectTransform()->sizeDelta(), engine::Vector2(20, 30)) << i;
  }
}

}  // namespace

// Scripts run the mesh effects on mesh builders of their own and see the effects' working
// lists and gradient.
class MeshEffectScriptTest : public MaskScriptTest {
 protected:
  std::string effects(const char* name) {
    return testing_support::callScriptStatic<std::string>(*domain_, "MaskTests.MeshEffects", name);
  }
};

TEST_F(MeshEffectScriptTest, TheEffectsRewriteAScriptsMeshBuilder) {
  struct Case {
    const char* step;
    const char* seen;
  };
  const Case cases[] = {
      // Horizontal: top, top, bottom, bottom, bottom, top; then 6 shadow vertices first, the first at (0, 20) + (1, -1).
      {"TextGradientOnAGlyph", "255,255,0,0,0,255 6 | 12 12 1,19 128 0,0,0,0,0,0,255,255,0,0,0,255"},
      // The upper-left corner of the first triangle moves out by 2 on both axes.
      {"OutlineOnAGlyph", "-2,22 6 2"},
      // Red at x = 0 and blue at x = 10; the handle read first stays the effect's gradient,
      // which after the assignment is the new one's copy (white, blend mode kept by the copy).
      {"GradientAlongX", "2 Blend 0 | 255,0,0,0,255,255 0,255,255,255,0,0 0.5 True 1 Blend"},
      // Nothing of a failed call stays; a stream's index counts from its own first vertex, and
      // a trailing partial triple is left out.
      {"BadIndices", "indices 4 6 | indices 4 6 | indices 4 6 | idx2 4 6 | idx0 4 6 | added 7 9"},
  };
  for (const Case& c : cases) EXPECT_EQ(effects(c.step), c.seen) << c.step;
}
